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

-- The games-service ids of the achievement tiers, one row per achievement name; store "all" rows
-- serve every store ("google" or "ios" rows would serve one).
INSERT INTO achievement_config (achievement_config_id, achievement_config_data) VALUES
    ('achievement_photofreak_i', '{"id":"achievement_photofreak_i","name":"achievement_photofreak_i","achievementId":"gf_photofreak_i","progress":100,"store":"all"}'),
    ('achievement_photofreak_ii', '{"id":"achievement_photofreak_ii","name":"achievement_photofreak_ii","achievementId":"gf_photofreak_ii","progress":100,"store":"all"}'),
    ('achievement_photofreak_iii', '{"id":"achievement_photofreak_iii","name":"achievement_photofreak_iii","achievementId":"gf_photofreak_iii","progress":100,"store":"all"}'),
    ('achievement_mediccare_i', '{"id":"achievement_mediccare_i","name":"achievement_mediccare_i","achievementId":"gf_mediccare_i","progress":100,"store":"all"}'),
    ('achievement_mediccare_ii', '{"id":"achievement_mediccare_ii","name":"achievement_mediccare_ii","achievementId":"gf_mediccare_ii","progress":100,"store":"all"}'),
    ('achievement_mediccare_iii', '{"id":"achievement_mediccare_iii","name":"achievement_mediccare_iii","achievementId":"gf_mediccare_iii","progress":100,"store":"all"}'),
    ('achievement_allstar_i', '{"id":"achievement_allstar_i","name":"achievement_allstar_i","achievementId":"gf_allstar_i","progress":100,"store":"all"}'),
    ('achievement_allstar_ii', '{"id":"achievement_allstar_ii","name":"achievement_allstar_ii","achievementId":"gf_allstar_ii","progress":100,"store":"all"}'),
    ('achievement_allstar_iii', '{"id":"achievement_allstar_iii","name":"achievement_allstar_iii","achievementId":"gf_allstar_iii","progress":100,"store":"all"}'),
    ('achievement_fashionista_i', '{"id":"achievement_fashionista_i","name":"achievement_fashionista_i","achievementId":"gf_fashionista_i","progress":100,"store":"all"}'),
    ('achievement_fashionista_ii', '{"id":"achievement_fashionista_ii","name":"achievement_fashionista_ii","achievementId":"gf_fashionista_ii","progress":100,"store":"all"}'),
    ('achievement_fashionista_iii', '{"id":"achievement_fashionista_iii","name":"achievement_fashionista_iii","achievementId":"gf_fashionista_iii","progress":100,"store":"all"}'),
    ('achievement_superstar_i', '{"id":"achievement_superstar_i","name":"achievement_superstar_i","achievementId":"gf_superstar_i","progress":100,"store":"all"}'),
    ('achievement_superstar_ii', '{"id":"achievement_superstar_ii","name":"achievement_superstar_ii","achievementId":"gf_superstar_ii","progress":100,"store":"all"}'),
    ('achievement_superstar_iii', '{"id":"achievement_superstar_iii","name":"achievement_superstar_iii","achievementId":"gf_superstar_iii","progress":100,"store":"all"}'),
    ('achievement_winner', '{"id":"achievement_winner","name":"achievement_winner","achievementId":"gf_winner","progress":100,"store":"all"}'),
    ('achievement_timeandagain', '{"id":"achievement_timeandagain","name":"achievement_timeandagain","achievementId":"gf_timeandagain","progress":100,"store":"all"}'),
    ('achievement_saveyourself', '{"id":"achievement_saveyourself","name":"achievement_saveyourself","achievementId":"gf_saveyourself","progress":100,"store":"all"}');
