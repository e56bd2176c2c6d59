-- params: KOSULKODU, KOSULRAPORKODU
-- columns: key_no, cari_kod, cari_isim, stok_kodu, stok_adi, STOK_BAKIYE, LISTE_FIAT, fiyat, miktar, iskonto
-- Offer requests waiting for the desk, oldest first. The condition codes are taken but do
-- not narrow the list: the desk decides every customer's offers.
SELECT t.key_no, t.cari_kodu AS cari_kod, IFNULL(c.cari_isim, '') AS cari_isim, t.stok_kodu,
  IFNULL(s.stok_adi, '') AS stok_adi, IFNULL(s.stok_bakiye, 0) AS STOK_BAKIYE, t.liste_fiat AS LISTE_FIAT,
  t.fiyat, t.miktar, t.iskonto
FROM tb_teklif t
LEFT JOIN tb_carisabit c ON c.cari_kod = t.cari_kodu
LEFT JOIN tb_stoksabit s ON s.stok_kodu = t.stok_kodu
WHERE t.durumu = 'A'
ORDER BY t.inckeyno
