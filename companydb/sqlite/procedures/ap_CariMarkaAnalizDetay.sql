-- params: CARIKOD
-- columns: MARKA, STOK_KODU, STOK_ADI, MIKTAR
-- The products behind each brand of the customer's brand analysis, with the quantity bought.
SELECT s.marka AS MARKA, s.stok_kodu AS STOK_KODU, s.stok_adi AS STOK_ADI, SUM(t.MIKTAR) AS MIKTAR
FROM TBLFATUTRA t
JOIN TBLFATUIRS f ON f.FIS_KEY = t.FIS_KEY
JOIN tb_stoksabit s ON s.stok_kodu = t.STOK_KODU
WHERE f.FAT_CARIKOD = :CARIKOD
  AND t.NETTUTAR > 0
GROUP BY s.marka, s.stok_kodu, s.stok_adi
ORDER BY s.marka, s.stok_kodu
