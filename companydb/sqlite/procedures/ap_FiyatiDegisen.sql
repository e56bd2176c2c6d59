-- params: KOSULKODU, KOSULRAPORKODU, DAY
-- columns: IMG, stok_kodu, stok_adi, stok_durum, marka, arac_marka, LISTE_FIAT
-- Products whose price changed within the last DAY days, latest change first.
SELECT s.img AS IMG, s.stok_kodu, s.stok_adi, s.stok_durum, s.marka, s.arac_marka, s.liste_fiat AS LISTE_FIAT
FROM tb_stoksabit s
WHERE s.fiyat_degisim_tarihi >= date('now', 'localtime', '-' || CAST(IFNULL(:DAY, 0) AS INTEGER) || ' days')
ORDER BY s.fiyat_degisim_tarihi DESC, s.stok_kodu
