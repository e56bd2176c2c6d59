-- params: CARIKOD
-- columns: stok_kodu, stok_Adi, miktar, Fiyat, iskonto, durumu, Cevap
-- The customer's offer requests with the desk's decision and answer, newest first.
SELECT t.stok_kodu, IFNULL(s.stok_adi, '') AS stok_Adi, t.miktar, t.fiyat AS Fiyat, t.iskonto, t.durumu,
  t.cevap AS Cevap
FROM tb_teklif t
LEFT JOIN tb_stoksabit s ON s.stok_kodu = t.stok_kodu
WHERE t.cari_kodu = :CARIKOD
ORDER BY t.inckeyno DESC
