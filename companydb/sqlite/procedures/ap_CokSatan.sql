-- params: KOSULKODU, KOSULRAPORKODU
-- columns: IMG, stok_kodu, stok_adi, stok_durum, marka, arac_marka, LISTE_FIAT
-- The hundred products sold most over the last year (invoiced quantities), best first.
SELECT s.img AS IMG, s.stok_kodu, s.stok_adi, s.stok_durum, s.marka, s.arac_marka, s.liste_fiat AS LISTE_FIAT
FROM (SELECT t.STOK_KODU AS kod, SUM(t.MIKTAR) AS adet
      FROM TBLFATUTRA t
      JOIN TBLFATUIRS f ON f.FIS_KEY = t.FIS_KEY
      WHERE f.FAT_TARIHI >= date('now', 'localtime', '-1 year') AND t.MIKTAR > 0
      GROUP BY t.STOK_KODU
      ORDER BY adet DESC, t.STOK_KODU
      LIMIT 100) x
JOIN tb_stoksabit s ON s.stok_kodu = x.kod
ORDER BY x.adet DESC, s.stok_kodu
