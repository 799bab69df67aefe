-- Friend requests ("request_state" starts empty; requests arrive through the shared state). The
-- texts the social network's request dialog shows for each kind of request are general
-- parameters; "RequestExpirationTime" (hours) is left out, so requests do not expire.

UPDATE db_version SET db_version_version = 6;

INSERT INTO general_parameter_config (general_parameter_config_id, general_parameter_config_data) VALUES
    ('InviteMessage', '{"id":"InviteMessage","type":"string","value":"Invite friends to play together!","description":"Message of the invite request dialog"}'),
    ('InviteTitle', '{"id":"InviteTitle","type":"string","value":"Invite friends","description":"Title of the invite request dialog"}'),
    ('SendGiftMessage', '{"id":"SendGiftMessage","type":"string","value":"Send gift to friends!","description":"Message of the gift request dialog"}'),
    ('SendGiftTitle', '{"id":"SendGiftTitle","type":"string","value":"Send gift","description":"Title of the gift request dialog"}'),
    ('AskForHelpMessage', '{"id":"AskForHelpMessage","type":"string","value":"Ask your friends for lives!","description":"Message of the ask-for-help request dialog"}'),
    ('AskForHelpTitle', '{"id":"AskForHelpTitle","type":"string","value":"Ask friends","description":"Title of the ask-for-help request dialog"}');
