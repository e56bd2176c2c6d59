-- params: KILIT
-- columns: KILIT_SEBEP, siparis_no, tarih, SEVKTIPI, SEVKFIRMA, kilitli, cari_kodu, muhasebe_onay, cari_isim, genel_toplam, siparis_not, KILIT_ACIKLAMA
-- Orders waiting for the desk. KILIT 'H' leaves locked orders out; NULL lists them all.
-- The lock password never leaves the server: only whether an order is locked, and why.
SELECT CASE WHEN h.kilitli = 'E'
            THEN h.kilit_aciklama || CASE WHEN h.kilit_kullanici <> '' THEN ' (' || h.kilit_kullanici || ')' ELSE '' END
            ELSE '' END AS KILIT_SEBEP,
  h.siparis_no, h.tarih, h.SEVKTIPI, h.SEVKFIRMA, h.kilitli, h.cari_kodu, h.muhasebe_onay,
  IFNULL(c.cari_isim, '') AS cari_isim, h.genel_toplam, h.siparis_not, h.kilit_aciklama AS KILIT_ACIKLAMA
FROM tb_siparis h
LEFT JOIN tb_carisabit c ON c.cari_kod = h.cari_kodu
WHERE h.onaylanmis = 'H' AND (:KILIT IS NULL OR IFNULL(h.kilitli, 'H') <> 'E')
ORDER BY h.siparis_no
