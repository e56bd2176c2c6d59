-- params:
-- columns: SIPARIS_NO, TARIH, CARI_KODU, CARI_ISIM, SEVKTIPI, SEVKFIRMA, STOK_KODU, STOK_ADI, MIKTAR, BRUT_FIYAT, NET_FIYAT, NET_TUTAR, SATIR_NOT, SIPARIS_NOT
-- The waiting orders line by line, for the desk's transfer spreadsheet.
SELECT h.siparis_no AS SIPARIS_NO, h.tarih AS TARIH, h.cari_kodu AS CARI_KODU, IFNULL(c.cari_isim, '') AS CARI_ISIM,
  h.SEVKTIPI, h.SEVKFIRMA, d.stok_kodu AS STOK_KODU, IFNULL(s.stok_adi, '') AS STOK_ADI, d.miktar AS MIKTAR,
  d.brutfiyat AS BRUT_FIYAT, d.netfiyat AS NET_FIYAT, ROUND(d.netfiyat * d.miktar, 2) AS NET_TUTAR,
  d.sp_not AS SATIR_NOT, h.siparis_not AS SIPARIS_NOT
FROM tb_siparis h
JOIN tb_siparisdetay d ON d.siparis_no = h.siparis_no
LEFT JOIN tb_carisabit c ON c.cari_kod = h.cari_kodu
LEFT JOIN tb_stoksabit s ON s.stok_kodu = d.stok_kodu
WHERE h.onaylanmis = 'H'
ORDER BY h.siparis_no, d.inckeyno
