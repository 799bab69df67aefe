-- The shipped database: every table the game reads or writes. The program never creates or alters
-- a table; a new table or column goes here, together with a raise of db_version in 02_seed.sql so
-- that players' files are refreshed (their state rows are carried over by column name).
--
-- Config tables end in "_config" and shared-state tables in "_state"; their columns are the table
-- name followed by "_id", "_data" (a record as JSON) and, for shared-state tables, "_sync" (the
-- row's sync status: 0 in step with the server, 1 changed locally, 2 being sent, 3 no change).

CREATE TABLE db_version (db_version_version INTEGER);

CREATE TABLE state (
    state_id TEXT PRIMARY KEY NOT NULL,
    state_data TEXT,
    state_sync INTEGER DEFAULT 0
);

-- Copies of state rows the game could not use (unreadable, null, or refused by their record's own
-- rule), taken before the record starts again; never replaced, and carried like the state rows.
CREATE TABLE state_aside (
    state_aside_id INTEGER PRIMARY KEY,
    state_aside_state_id TEXT NOT NULL,
    state_aside_data TEXT,
    state_aside_time TEXT NOT NULL,
    state_aside_reason TEXT NOT NULL
);

CREATE TABLE sync_info (
    sync_info_key TEXT PRIMARY KEY NOT NULL,
    sync_info_value TEXT
);

CREATE TABLE achievement_config (achievement_config_id TEXT PRIMARY KEY NOT NULL, achievement_config_data TEXT);
CREATE TABLE category_config (category_config_id TEXT PRIMARY KEY NOT NULL, category_config_data TEXT);
CREATE TABLE collectible_config (collectible_config_id TEXT PRIMARY KEY NOT NULL, collectible_config_data TEXT);
CREATE TABLE event_config (event_config_id TEXT PRIMARY KEY NOT NULL, event_config_data TEXT);
CREATE TABLE general_parameter_config (general_parameter_config_id TEXT PRIMARY KEY NOT NULL, general_parameter_config_data TEXT);
CREATE TABLE item_config (item_config_id TEXT PRIMARY KEY NOT NULL, item_config_data TEXT);
CREATE TABLE item_group_config (item_group_config_id TEXT PRIMARY KEY NOT NULL, item_group_config_data TEXT);
CREATE TABLE leaderboard_config (leaderboard_config_id TEXT PRIMARY KEY NOT NULL, leaderboard_config_data TEXT);
CREATE TABLE rank_config (rank_config_id TEXT PRIMARY KEY NOT NULL, rank_config_data TEXT);
CREATE TABLE reward_config (reward_config_id TEXT PRIMARY KEY NOT NULL, reward_config_data TEXT);
CREATE TABLE reward_item_config (reward_item_config_id TEXT PRIMARY KEY NOT NULL, reward_item_config_data TEXT);
CREATE TABLE text_config (text_config_id TEXT PRIMARY KEY NOT NULL, text_config_data TEXT);
CREATE TABLE zarn_config (zarn_config_id TEXT PRIMARY KEY NOT NULL, zarn_config_data TEXT);

CREATE TABLE event_state (event_state_id TEXT PRIMARY KEY NOT NULL, event_state_data TEXT, event_state_sync INTEGER DEFAULT 0);
CREATE TABLE level_state (level_state_id TEXT PRIMARY KEY NOT NULL, level_state_data TEXT, level_state_sync INTEGER DEFAULT 0);
CREATE TABLE relationship_state (relationship_state_id TEXT PRIMARY KEY NOT NULL, relationship_state_data TEXT, relationship_state_sync INTEGER DEFAULT 0);
CREATE TABLE relationship_score_state (relationship_score_state_id TEXT PRIMARY KEY NOT NULL, relationship_score_state_data TEXT, relationship_score_state_sync INTEGER DEFAULT 0);
CREATE TABLE request_state (request_state_id TEXT PRIMARY KEY NOT NULL, request_state_data TEXT, request_state_sync INTEGER DEFAULT 0);
