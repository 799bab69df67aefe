-- Rows of the framework's own config tables. Each row's data is the record as JSON by field
-- names; its id column repeats the record's "id". The settings state row ("settingsState", data
-- "{}": every switch on, no language) is seeded with the other state rows in 02_seed.sql.

-- Tunable values: {"id", "type" ("string", "int", "float" or "bool"), "value" as text,
-- "description"}. Numbers use a point as decimal mark and no group separators.
INSERT INTO general_parameter_config (general_parameter_config_id, general_parameter_config_data) VALUES
    ('SessionStartTimeOut', '{"id":"SessionStartTimeOut","type":"float","value":"10","description":"Seconds the session-start placement may take to become ready"}'),
    ('RelationsScoreRequestInterval', '{"id":"RelationsScoreRequestInterval","type":"float","value":"1","description":"Hours between two requests for the friends'' scores of a level"}'),
    ('TeamsResetTime', '{"id":"TeamsResetTime","type":"string","value":"00:00:00","description":"Time of day at which team scores start over"}'),
    ('EnergySystemRechargeTime', '{"id":"EnergySystemRechargeTime","type":"string","value":"300","description":"Whole seconds for one unit of energy to recharge"}');

-- Texts by key and language: {"id", "key", "value", "lang"}.
INSERT INTO text_config (text_config_id, text_config_data) VALUES
    ('appName_en', '{"id":"appName_en","key":"appName","value":"Glimmerfall","lang":"en"}'),
    ('appName_fr', '{"id":"appName_fr","key":"appName","value":"Glimmerfall","lang":"fr"}');

-- The framework configuration. The row "Bindings" lists injection bindings applied from data at
-- start, each {"Bind": interface, "To": implementation, "Options": [...]}, both registered type
-- names; interfaces left unbound get their do-nothing providers.
INSERT INTO zarn_config (zarn_config_id, zarn_config_data) VALUES
    ('Bindings', '{"id":"Bindings","bindings":[' ||
        '{"Bind":"kernel::IYoxaCoreInitializer","To":"publishing::YOxaCoreInitializer","Options":["ToSingleton","CrossContext"]},' ||
        '{"Bind":"kernel::IYoxaCoreServices","To":"publishing::YOxaCoreServices","Options":["ToSingleton","CrossContext"]},' ||
        '{"Bind":"kernel::ICrashTools","To":"publishing::YOxaCrashTools","Options":["ToSingleton","CrossContext"]},' ||
        '{"Bind":"kernel::IAppInfo","To":"publishing::AppInfoService","Options":["ToSingleton","CrossContext"]},' ||
        '{"Bind":"kernel::IShareService","To":"publishing::ShareService","Options":["ToSingleton","CrossContext"]},' ||
        '{"Bind":"kernel::IAnalyticsService","To":"publishing::AnalyticsService","Options":["ToSingleton","CrossContext"]},' ||
        '{"Bind":"kernel::ILocationManager","To":"publishing::YOxaLocationManagerProvider","Options":["ToSingleton","CrossContext"]},' ||
        '{"Bind":"kernel::IRewardedAds","To":"publishing::YOxaRewardedAdsProvider","Options":["ToSingleton","CrossContext"]},' ||
        '{"Bind":"kernel::IBannerAds","To":"publishing::YOxaBannerAdsProvider","Options":["ToSingleton","CrossContext"]}' ||
        ']}');
