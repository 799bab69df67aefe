-- Progress and rewards. A rank ({"id", "index", "name", "xp", "rankUpTextId", "restrictions",
-- "properties"}) is reached when the player's xp is strictly above its "xp". The player's
-- "progressState" row is seeded in 02_seed.sql.

UPDATE db_version SET db_version_version = 4;

INSERT INTO rank_config (rank_config_id, rank_config_data) VALUES
    ('rookie', '{"id":"rookie","index":0,"name":"Rookie","xp":0,"rankUpTextId":"rank_up_rookie"}'),
    ('tumbler', '{"id":"tumbler","index":1,"name":"Tumbler","xp":100,"rankUpTextId":"rank_up_tumbler"}'),
    ('acrobat', '{"id":"acrobat","index":2,"name":"Acrobat","xp":250,"rankUpTextId":"rank_up_acrobat"}'),
    ('champion', '{"id":"champion","index":3,"name":"Champion","xp":500,"rankUpTextId":"rank_up_champion"}');
