-- Announcements: popups at login ('A') and periodic popups ('P'), a text ('M') or a JPEG ('R'),
-- for everyone ('G'), representatives ('P') or the customers of one price condition ('K', KISIT).
-- Live from BASLAMA_ZAMANI through the whole day of BITIS_ZAMANI.
CREATE TABLE tb_reklam (
    INCKEYNO          INTEGER PRIMARY KEY AUTOINCREMENT,
    yeri              TEXT NOT NULL DEFAULT 'P',
    tip               TEXT NOT NULL DEFAULT 'M',
    aciklama          TEXT NOT NULL DEFAULT '',
    resim             BLOB,
    gosterilecek_grup TEXT NOT NULL DEFAULT 'G',
    KISIT             TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    BASLAMA_ZAMANI    TEXT NOT NULL,
    BITIS_ZAMANI      TEXT NOT NULL
);
CREATE INDEX ix_reklam_yeri ON tb_reklam (yeri, BASLAMA_ZAMANI);

-- One row per periodic announcement, workstation and viewer. The first showing writes no
-- time, so the database gives it one: an announcement is repeated only when it has a time.
CREATE TABLE tb_reklamdetay (
    reklam_id       INTEGER NOT NULL,
    terminal_no     INTEGER NOT NULL,
    musteri_id      TEXT NOT NULL COLLATE NOCASE,
    GOSTERIM_ZAMANI TEXT DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ix_reklamdetay_izleyici ON tb_reklamdetay (terminal_no, musteri_id, reklam_id);

-- Scrolling texts; sure is how many seconds a text stays on the strip.
CREATE TABLE tb_YuruyenYazi (
    INCKEYNO          INTEGER PRIMARY KEY AUTOINCREMENT,
    yazi              TEXT NOT NULL DEFAULT '',
    sure              INTEGER NOT NULL DEFAULT 30,
    gosterilecek_grup TEXT NOT NULL DEFAULT 'G',
    KISIT             TEXT NOT NULL DEFAULT '' COLLATE NOCASE
);

-- Banner and footer entries, read through ap_GetBannerNew ('L', 'R') and ap_GetFooter ('F').
-- ISLINK 'A': a double click searches the catalogue (ARAMATEXT, MARKA); 'W': opens LINK.
CREATE TABLE tb_banner (
    INCKEYNO  INTEGER PRIMARY KEY AUTOINCREMENT,
    YER       TEXT NOT NULL,
    RESIM     BLOB,
    ARAMATEXT TEXT NOT NULL DEFAULT '',
    MARKA     TEXT NOT NULL DEFAULT '',
    LINK      TEXT NOT NULL DEFAULT '',
    ISLINK    TEXT NOT NULL DEFAULT '',
    AKTIF     TEXT NOT NULL DEFAULT 'E'
);
CREATE INDEX ix_banner_yer ON tb_banner (YER, AKTIF);

-- Requests, suggestions and complaints sent from the terminal; KAYITID is the writer.
CREATE TABLE TB_ISTEKSIKAYET (
    INCKEYNO INTEGER PRIMARY KEY AUTOINCREMENT,
    CARI_KOD TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    KAYITID  TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    MESSAGE  TEXT NOT NULL DEFAULT '',
    TARIH    TEXT NOT NULL DEFAULT (datetime('now', 'localtime'))
);
