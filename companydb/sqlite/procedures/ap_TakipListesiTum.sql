-- params: KOSULKODU, KOSULRAPORKODU
-- columns: cari_kod, cari_isim, stok_kodu, stok_adi, KAYIT_ZAMANI, marka, STOK_BAKIYE, LISTE_FIAT, miktar
-- Every customer's watch entries for the sales-support desk, newest first. The condition codes
-- are taken but do not narrow the list: the desk follows every customer.
SELECT t.CARI_KODU AS cari_kod, IFNULL(c.cari_isim, '') AS cari_isim, t.STOK_KODU AS stok_kodu,
  IFNULL(s.stok_adi, '') AS stok_adi, t.KAYIT_ZAMANI, IFNULL(s.marka, '') AS marka,
  IFNULL(s.stok_bakiye, 0) AS STOK_BAKIYE, IFNULL(s.liste_fiat, 0) AS LISTE_FIAT, t.MIKTAR AS miktar
FROM tb_stoktakiplistesi t
LEFT JOIN tb_carisabit c ON c.cari_kod = t.CARI_KODU
LEFT JOIN tb_stoksabit s ON s.stok_kodu = t.STOK_KODU
ORDER BY t.KAYIT_ZAMANI DESC, t.INCKEYNO DESC
