-- Seed rows of the shipped database. Rows of state and sync_info are only ever updated by the
-- game, so every state name and sync key it uses needs its row here.

-- Raise with every change of this folder's files: a player's file older than the shipped one is
-- refreshed from it at start-up.
INSERT INTO db_version (db_version_version) VALUES (2);

INSERT INTO state (state_id, state_data, state_sync) VALUES
    ('settingsState', '{}', 0),
    ('currencyState', '{}', 0),
    ('energyState', '{}', 0),
    ('inventoryState', '{}', 0),
    ('matchState', '{}', 0),
    ('progressState', '{}', 0),
    ('rewardState', '{}', 0),
    ('rateUsState', '{}', 0),
    ('socialState', '{}', 0),
    ('teamState', '{}', 0),
    ('GameCenterRecord', '{}', 0),
    ('GameRecordState', '{}', 0),
    ('gameGLDState', '{}', 0),
    ('GameRoleData', '{}', 0),
    ('QuibRecordState', '{}', 0),
    ('quibCurrencyState', '{}', 0),
    ('quibDressState', '{}', 0);

-- The sync marks start at the server's reset mark; the token comes with the first login.
INSERT INTO sync_info (sync_info_key, sync_info_value) VALUES
    ('token', ''),
    ('lastStateUpdate', '2015-01-01T12:00:00Z'),
    ('lastConfigUpdate', '2015-01-01T12:00:00Z'),
    ('lastSharedStateUpdate', '2015-01-01T12:00:00Z'),
    ('createdDate', ''),
    ('maxProgress', '0'),
    ('configVersion', '0');
