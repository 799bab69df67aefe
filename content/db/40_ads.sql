-- The ad providers joined the "Bindings" row (rewarded videos and banners through the publishing
-- SDK); players' files older than this are refreshed from the shipped one.

UPDATE db_version SET db_version_version = 7;
