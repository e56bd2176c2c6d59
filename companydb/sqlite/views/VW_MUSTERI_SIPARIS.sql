-- Customer orders of the ERP.
CREATE VIEW VW_MUSTERI_SIPARIS AS
SELECT m.FATIRS_NO AS FATIRS_NO,
       m.CARI_KODU AS CARI_KOD,
       c.cari_isim AS CARI_ISIM,
       m.TARIH AS TARIH
FROM TBLSIPAMAS m
LEFT JOIN tb_carisabit c ON c.cari_kod = m.CARI_KODU
WHERE m.FTIRSIP = '6';
