-- Workstation sessions the presence heartbeat keeps: one row per connection, SON_ZAMAN the
-- last sign of life, CIKIS_ZAMANI set when the connection closes.
CREATE TABLE TB_ONLINE (
    ID            INTEGER PRIMARY KEY,
    CARI_KOD      TEXT NOT NULL COLLATE NOCASE,
    COMPANY       TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    UIP           TEXT NOT NULL DEFAULT '',
    UTERM         TEXT NOT NULL DEFAULT '',
    UVERSIYON     TEXT NOT NULL DEFAULT '',
    SORGU_SAYISI  INTEGER NOT NULL DEFAULT 0,
    UTIME         TEXT NOT NULL,
    SON_ZAMAN     TEXT NOT NULL,
    CIKIS_ZAMANI  TEXT
);
CREATE INDEX ix_online_cari ON TB_ONLINE (CARI_KOD, CIKIS_ZAMANI);
