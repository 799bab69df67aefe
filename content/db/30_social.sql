-- The social tables. The player's "socialState" row is seeded in 02_seed.sql; the friends
-- ("relationship_state") and their scores per level ("relationship_score_state") start empty in
-- every player's file, as only the game server fills them. The texts the share button sends are
-- general parameters: {"id", "type", "value", "description"}.

UPDATE db_version SET db_version_version = 3;

INSERT INTO general_parameter_config (general_parameter_config_id, general_parameter_config_data) VALUES
    ('ShareSubject', '{"id":"ShareSubject","type":"string","value":"Glimmerfall","description":"Subject of the message the share button sends"}'),
    ('ShareBodyText', '{"id":"ShareBodyText","type":"string","value":"Come and train with me in Glimmerfall!","description":"Body of the message the share button sends"}'),
    ('ShareHeadLine', '{"id":"ShareHeadLine","type":"string","value":"Glimmerfall","description":"Headline of the message the share button sends"}');
