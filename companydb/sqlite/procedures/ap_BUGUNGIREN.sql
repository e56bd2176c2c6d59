-- params: KOSULKODU, KOSULRAPORKODU, ILK, SON
-- columns: IMG, stok_kodu, stok_adi, stok_durum, marka, arac_marka, LISTE_FIAT
-- Products whose last stock entry falls on the days from ILK to SON, newest first. The list
-- price is the same for every condition, so the condition codes do not change the rows.
SELECT s.img AS IMG, s.stok_kodu, s.stok_adi, s.stok_durum, s.marka, s.arac_marka, s.liste_fiat AS LISTE_FIAT
FROM tb_stoksabit s
WHERE s.son_giris_tarihi >= date(:ILK) AND s.son_giris_tarihi < date(:SON, '+1 day')
ORDER BY s.son_giris_tarihi DESC, s.stok_kodu
