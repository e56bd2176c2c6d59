-- Equivalents and complementary groups as the maintenance windows keep them, and the ERP's
-- stock movements behind the representatives' movement window.

-- A group goes with its members (the windows delete only the group row).
CREATE TRIGGER kv_muadil_grup_sil AFTER DELETE ON tb_muadil_urun BEGIN
    DELETE FROM tb_muadil_urundetay WHERE muadil_id = old.muadil_id;
END;
CREATE TRIGGER kv_tamamlayici_grup_sil AFTER DELETE ON tb_tamamlayici_urun BEGIN
    DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = old.tamamlayici_id;
END;

-- The search finds a product's equivalents through tb_stoksabit.muadil_grup: it follows the
-- member rows.
CREATE TRIGGER kv_muadil_uye_ekle AFTER INSERT ON tb_muadil_urundetay BEGIN
    UPDATE tb_stoksabit SET muadil_grup = new.muadil_id WHERE stok_kodu = new.stok_kodu;
END;
CREATE TRIGGER kv_muadil_uye_sil AFTER DELETE ON tb_muadil_urundetay BEGIN
    UPDATE tb_stoksabit
    SET muadil_grup = (SELECT d.muadil_id FROM tb_muadil_urundetay d WHERE d.stok_kodu = old.stok_kodu
                       ORDER BY d.inckeyno LIMIT 1)
    WHERE stok_kodu = old.stok_kodu AND muadil_grup = old.muadil_id;
END;
CREATE TRIGGER kv_muadil_uye_degis AFTER UPDATE OF stok_kodu, muadil_id ON tb_muadil_urundetay BEGIN
    UPDATE tb_stoksabit
    SET muadil_grup = (SELECT d.muadil_id FROM tb_muadil_urundetay d WHERE d.stok_kodu = old.stok_kodu
                       ORDER BY d.inckeyno LIMIT 1)
    WHERE stok_kodu = old.stok_kodu AND muadil_grup = old.muadil_id;
    UPDATE tb_stoksabit SET muadil_grup = new.muadil_id WHERE stok_kodu = new.stok_kodu;
END;

-- ERP stock movements (invoice lines). STHAR_FTIRSIP '1' sales invoice, '2' return.
CREATE TABLE TBLSTHAR (
    INCKEYNO       INTEGER PRIMARY KEY,
    STOK_KODU      TEXT NOT NULL COLLATE NOCASE,
    STHAR_CARIKOD  TEXT NOT NULL COLLATE NOCASE,
    STHAR_TARIH    TEXT NOT NULL,
    FISNO          TEXT NOT NULL DEFAULT '',
    STHAR_FTIRSIP  TEXT NOT NULL DEFAULT '1',
    STHAR_GCKOD    TEXT NOT NULL DEFAULT 'C',
    STHAR_GCMIK    REAL NOT NULL DEFAULT 0,
    STHAR_NF       REAL NOT NULL DEFAULT 0,
    STHAR_BF       REAL NOT NULL DEFAULT 0,
    STHAR_KDV      REAL NOT NULL DEFAULT 0,
    STHAR_SATISK1  REAL NOT NULL DEFAULT 0,
    STHAR_SATISK2  REAL NOT NULL DEFAULT 0,
    STRA_SATISK3   REAL NOT NULL DEFAULT 0,
    STRA_SATISK4   REAL NOT NULL DEFAULT 0,
    STRA_SATISK5   REAL NOT NULL DEFAULT 0,
    STRA_SATISK6   REAL NOT NULL DEFAULT 0,
    STHAR_MALFISK  REAL NOT NULL DEFAULT 0,
    STHAR_ODEGUN   INTEGER NOT NULL DEFAULT 0,
    STHAR_HTUR     TEXT NOT NULL DEFAULT 'J',
    STHAR_ACIKLAMA TEXT NOT NULL DEFAULT '',
    PLASIYER_KODU  TEXT NOT NULL DEFAULT '',
    IRSALIYE_NO    TEXT NOT NULL DEFAULT '',
    IRSALIYE_TARIH TEXT
);
CREATE INDEX ix_sthar_cari_stok ON TBLSTHAR (STHAR_CARIKOD, STOK_KODU, STHAR_TARIH);
