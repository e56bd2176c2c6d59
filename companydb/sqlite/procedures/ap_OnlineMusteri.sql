-- params: PLASIYERKODU, COMPANY
-- columns: cari_kod, cari_isim, UIP, UTERM, UVERSIYON, SORGU_SAYISI, AKTIF_SURE, UTIME, PERIOD
-- Customers with an open session in this company (not closed), the representative's only,
-- or every customer when the code is NULL. AKTIF_SURE: minutes from the start to the last
-- sign of life; PERIOD: time since the start as hours and minutes (whole seconds, so no
-- floating day fractions cut a minute off).
SELECT o.CARI_KOD AS cari_kod, IFNULL(c.cari_isim, '') AS cari_isim, o.UIP, o.UTERM, o.UVERSIYON, o.SORGU_SAYISI,
  (strftime('%s', o.SON_ZAMAN) - strftime('%s', o.UTIME)) / 60 AS AKTIF_SURE,
  o.UTIME,
  printf('%02d:%02d', s.SANIYE / 3600, s.SANIYE / 60 % 60) AS PERIOD
FROM TB_ONLINE o
JOIN (SELECT ID, strftime('%s', 'now', 'localtime') - strftime('%s', UTIME) AS SANIYE FROM TB_ONLINE) s ON s.ID = o.ID
JOIN tb_carisabit c ON c.cari_kod = o.CARI_KOD
WHERE o.CIKIS_ZAMANI IS NULL
  AND o.COMPANY = :COMPANY
  AND (:PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU)
ORDER BY o.UTIME
