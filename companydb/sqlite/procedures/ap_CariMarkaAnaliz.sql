-- params: CARIKOD
-- columns: marka, satis_tutari
-- The customer's purchases by brand over all its invoices (lines before VAT), net of its
-- returns: a return invoice ("NOLU GIREN IADE") keeps its lines positive, so they are taken off.
SELECT s.marka AS marka,
       ROUND(SUM(CASE WHEN f.ACIKLAMA = 'NOLU GIREN IADE' THEN -t.NETTUTAR ELSE t.NETTUTAR END), 2) AS satis_tutari
FROM TBLFATUTRA t
JOIN TBLFATUIRS f ON f.FIS_KEY = t.FIS_KEY
JOIN tb_stoksabit s ON s.stok_kodu = t.STOK_KODU
WHERE f.FAT_CARIKOD = :CARIKOD
  AND t.NETTUTAR > 0
GROUP BY s.marka
ORDER BY satis_tutari DESC, s.marka
