-- params: PLASIYERKODU, STARTMONTH, ENDMONTH
-- columns: marka, satis_tutari
-- Sales by brand this year between the two months (invoice lines before VAT), net of returns
-- (return invoices, "NOLU GIREN IADE", keep their lines positive and are taken off), for the
-- representative's customers, or every customer when the code is NULL.
SELECT s.marka AS marka,
       ROUND(SUM(CASE WHEN f.ACIKLAMA = 'NOLU GIREN IADE' THEN -t.NETTUTAR ELSE t.NETTUTAR END), 2) AS satis_tutari
FROM TBLFATUTRA t
JOIN TBLFATUIRS f ON f.FIS_KEY = t.FIS_KEY
JOIN tb_carisabit c ON c.cari_kod = f.FAT_CARIKOD
JOIN tb_stoksabit s ON s.stok_kodu = t.STOK_KODU
WHERE (:PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU)
  AND strftime('%Y', f.FAT_TARIHI) = strftime('%Y', 'now', 'localtime')
  AND CAST(strftime('%m', f.FAT_TARIHI) AS INTEGER) BETWEEN :STARTMONTH AND :ENDMONTH
  AND t.NETTUTAR > 0
GROUP BY s.marka
ORDER BY satis_tutari DESC, s.marka
