-- The economy's catalogue: items, item groups, categories and collectibles. Each row's data is
-- the record as JSON by field names; game elements are {"type" (0 currency, 1 item, 2 progress),
-- "key", "value"}, item types 0 item, 1 currency, 2 reward, 3 pack cost, group types 0 pack,
-- 1 upgrade chain. The player's "currencyState" and "inventoryState" rows are seeded in
-- 02_seed.sql.

UPDATE db_version SET db_version_version = 2;

INSERT INTO item_config (item_config_id, item_config_data) VALUES
    ('ribbon_pink', '{"id":"ribbon_pink","name":"Pink ribbon","quantity":1,"category":"ribbons","index":1,"costs":[{"type":0,"key":"soft","value":3}]}'),
    ('tiara_gold', '{"id":"tiara_gold","name":"Golden tiara","quantity":1,"category":"accessories","index":2,"alternativeCosts":[{"type":0,"key":"hard","value":5}]}'),
    ('coins_bag', '{"id":"coins_bag","name":"Bag of coins","quantity":50,"index":3,"itemType":1,"itemTypeKey":"soft","costs":[{"type":0,"key":"hard","value":1}]}'),
    ('mystery_bow', '{"id":"mystery_bow","name":"Mystery bow","quantity":1,"category":"accessories","index":4,"itemType":2,"costs":[{"type":0,"key":"soft","value":10}]}'),
    ('starter_pack_cost', '{"id":"starter_pack_cost","name":"Starter pack","index":5,"itemType":3,"costs":[{"type":0,"key":"soft","value":20}]}'),
    ('ribbon_blue', '{"id":"ribbon_blue","name":"Blue ribbon","quantity":1,"category":"ribbons","index":6,"costs":[{"type":0,"key":"soft","value":4}]}'),
    ('tiara_silver', '{"id":"tiara_silver","name":"Silver tiara","quantity":1,"category":"accessories","index":7,"costs":[{"type":0,"key":"soft","value":8}]}'),
    ('leotard_1', '{"id":"leotard_1","name":"Training leotard","quantity":1,"category":"leotards","index":8,"costs":[{"type":0,"key":"soft","value":5}]}'),
    ('leotard_2', '{"id":"leotard_2","name":"Sparkle leotard","quantity":1,"category":"leotards","index":9,"costs":[{"type":0,"key":"soft","value":10}]}'),
    ('leotard_3', '{"id":"leotard_3","name":"Champion leotard","quantity":1,"category":"leotards","index":10,"costs":[{"type":0,"key":"soft","value":20}],"restrictions":[{"type":1,"key":"leotard_2","value":1}]}');

INSERT INTO item_group_config (item_group_config_id, item_group_config_data) VALUES
    ('starter_pack', '{"id":"starter_pack","name":"Starter pack","category":"ribbons","index":1,"type":0,"items":["starter_pack_cost","ribbon_blue","tiara_silver"]}'),
    ('leotard_upgrades', '{"id":"leotard_upgrades","name":"Leotards","category":"leotards","index":2,"type":1,"items":["leotard_1","leotard_2","leotard_3"]}');

INSERT INTO category_config (category_config_id, category_config_data) VALUES
    ('ribbons', '{"id":"ribbons","name":"Ribbons","index":1}'),
    ('accessories', '{"id":"accessories","name":"Accessories","index":2}'),
    ('leotards', '{"id":"leotards","name":"Leotards","index":3}');

INSERT INTO collectible_config (collectible_config_id, collectible_config_data) VALUES
    ('medal_sticker', '{"id":"medal_sticker","name":"Medal sticker"}'),
    ('star_sticker', '{"id":"star_sticker","name":"Star sticker"}');
