-- params: KOSULKODU, KOSULRAPORKODU, DAY
-- columns: IMG, stok_kodu, stok_adi, stok_durum, marka, arac_marka, LISTE_FIAT
-- Products in stock that were neither invoiced nor ordered within the last DAY days.
SELECT s.img AS IMG, s.stok_kodu, s.stok_adi, s.stok_durum, s.marka, s.arac_marka, s.liste_fiat AS LISTE_FIAT
FROM tb_stoksabit s
WHERE s.stok_bakiye > 0
  AND s.stok_kodu NOT IN (
    SELECT t.STOK_KODU FROM TBLFATUTRA t JOIN TBLFATUIRS f ON f.FIS_KEY = t.FIS_KEY
    WHERE f.FAT_TARIHI >= date('now', 'localtime', '-' || CAST(IFNULL(:DAY, 0) AS INTEGER) || ' days')
    UNION
    SELECT p.STOK_KODU FROM TBLSIPATRA p
    WHERE p.STHAR_TARIH >= date('now', 'localtime', '-' || CAST(IFNULL(:DAY, 0) AS INTEGER) || ' days'))
ORDER BY s.marka, s.stok_kodu
