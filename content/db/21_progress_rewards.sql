-- Progress and rewards. A rank ({"id", "index", "name", "xp", "rankUpTextId", "restrictions",
-- "properties"}) is reached when the player's xp is strictly above its "xp". The player's
-- "progressState" row is seeded in 02_seed.sql.

UPDATE db_version SET db_version_version = 4;

INSERT INTO rank_config (rank_config_id, rank_config_data) VALUES
    ('rookie', '{"id":"rookie","index":0,"name":"Rookie","xp":0,"rankUpTextId":"rank_up_rookie"}'),
    ('tumbler', '{"id":"tumbler","index":1,"name":"Tumbler","xp":100,"rankUpTextId":"rank_up_tumbler"}'),
    ('acrobat', '{"id":"acrobat","index":2,"name":"Acrobat","xp":250,"rankUpTextId":"rank_up_acrobat"}'),
    ('champion', '{"id":"champion","index":3,"name":"Champion","xp":500,"rankUpTextId":"rank_up_champion"}');

-- The daily gift: a NonConsecutive schedule ("rewardType" 2) of one day ("delayType" 1, delays
-- [1]) over three prizes in "index" order. The player's claims are the "rewardState" row.
INSERT INTO reward_config (reward_config_id, reward_config_data) VALUES
    ('gifts', '{"id":"gifts","rewardType":2,"delayType":1,"delays":[1],"socialFactor":1,"rvFactor":2,"doubleFactor":false,"permanentSocialFactor":false,"restrictions":[]}');

INSERT INTO reward_item_config (reward_item_config_id, reward_item_config_data) VALUES
    ('gift_coins', '{"id":"gift_coins","weight":1,"rangeMultiplayer":1,"rewards":[{"type":0,"key":"soft","value":10}],"allowSocialFactor":false,"allowRVFactor":true,"rewardConfigId":"gifts","index":0}'),
    ('gift_ribbon', '{"id":"gift_ribbon","weight":1,"rangeMultiplayer":1,"rewards":[{"type":1,"key":"ribbon_pink","value":1}],"allowSocialFactor":false,"allowRVFactor":false,"rewardConfigId":"gifts","index":1}'),
    ('gift_gems', '{"id":"gift_gems","weight":1,"rangeMultiplayer":1,"rewards":[{"type":0,"key":"hard","value":2}],"allowSocialFactor":false,"allowRVFactor":true,"rewardConfigId":"gifts","index":2}');
