-- params: KOD
-- The customer's card-payment receipts, newest first.
SELECT m.CARI_KOD, IFNULL(c.cari_isim, '') AS CARI_ISIM, m.ISLEMTARIHI, m.BANKAADI, m.TAKSITSAYISI,
       m.KARTUZERINDEKIISIM, m.KARTNO, m.ONAYKODU, m.IPADRES, m.TUTAR, m.ISLEMNO, m.KOMISYONLUTUTAR
FROM tb_posmakbuz m
LEFT JOIN tb_carisabit c ON c.cari_kod = m.CARI_KOD
WHERE m.CARI_KOD = :KOD
ORDER BY m.ISLEMTARIHI DESC, m.INCKEYNO DESC
