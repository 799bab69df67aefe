-- Energy and live events. Energy is the currency "energy" refilled by one unit per
-- "EnergySystemRechargeTime" seconds (10_framework_models.sql) up to "EnergySystemMaxCharge";
-- the last charge is the "energyState" row seeded in 02_seed.sql. The live events come from the
-- game server: "event_config" ships empty and fills by sync; the player's registrations are the
-- rows of the shared-state table "event_state".

UPDATE db_version SET db_version_version = 5;

INSERT INTO general_parameter_config (general_parameter_config_id, general_parameter_config_data) VALUES
    ('EnergySystemMaxCharge', '{"id":"EnergySystemMaxCharge","type":"int","value":"5","description":"Energy units that count as full"}');
