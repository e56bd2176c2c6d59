-- params: PLASIYERKODU, CARIKOD
-- columns: cari_kod, cari_isim, TARIH, stok_kodu, stok_adi, FISNO, KALANMIK
-- Open ERP order lines of the representative's customers, of one customer when CARIKOD is
-- given; a NULL narrows nothing (the sales-support desk: every customer).
SELECT c.cari_kod, c.cari_isim, t.STHAR_TARIH AS TARIH, t.STOK_KODU AS stok_kodu, IFNULL(v.STOK_ADI, '') AS stok_adi,
  t.FISNO, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK
FROM TBLSIPATRA t
JOIN TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP
JOIN tb_carisabit c ON c.cari_kod = t.STHAR_CARIKOD
LEFT JOIN VW_LISTE v ON v.STOK_KODU = t.STOK_KODU
WHERE t.STHAR_HTUR = 'H' AND t.STHAR_GCKOD = 'C' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
  AND m.TIPI NOT IN (1, 3) AND IFNULL(m.UPDATE_KODU, '') <> 'Y'
  AND (:PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU)
  AND (:CARIKOD IS NULL OR c.cari_kod = :CARIKOD)
ORDER BY c.cari_kod, t.STHAR_TARIH, t.FISNO
