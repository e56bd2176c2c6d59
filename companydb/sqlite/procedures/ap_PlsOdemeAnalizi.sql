-- params: PLASIYERKODU, BAS, BIT
-- columns: ISLEM, MIKTAR
-- Collections this year between the two months by kind, for the representative's customers,
-- or every customer when the code is NULL.
SELECT CASE h.HAREKET_TURU WHEN 'C' THEN 'ÇEK' WHEN 'D' THEN 'NAKİT / HAVALE' ELSE 'DİĞER' END AS ISLEM,
       ROUND(SUM(h.ALACAK), 2) AS MIKTAR
FROM TBLCAHAR h
JOIN tb_carisabit c ON c.cari_kod = h.CARI_KOD
WHERE h.ALACAK > 0 AND h.HAREKET_TURU IN ('C', 'D')
  AND (:PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU)
  AND strftime('%Y', h.TARIH) = strftime('%Y', 'now', 'localtime')
  AND CAST(strftime('%m', h.TARIH) AS INTEGER) BETWEEN :BAS AND :BIT
GROUP BY 1
ORDER BY MIKTAR DESC
