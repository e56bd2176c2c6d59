-- params: CARIKOD
-- columns: INCKEYNO, stok_kodu, stok_Adi, miktar, stok_durum
-- The customer's watch list with each product's name and stock state, oldest entry first.
SELECT t.INCKEYNO, t.STOK_KODU AS stok_kodu, IFNULL(s.stok_adi, '') AS stok_Adi, t.MIKTAR AS miktar,
  IFNULL(s.stok_durum, '') AS stok_durum
FROM tb_stoktakiplistesi t
LEFT JOIN tb_stoksabit s ON s.stok_kodu = t.STOK_KODU
WHERE t.CARI_KODU = :CARIKOD
ORDER BY t.INCKEYNO
