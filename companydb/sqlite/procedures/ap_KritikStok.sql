-- params:
-- columns: stok_kodu, stok_adi, marka, KOD_2, KOD_3, GIRIS_MIK, CIKIS_MIK, STOK_BAKIYE, asgari_stok, AZAMI_STOK, STOK_MUSSIPMIK, stok_satsipmik, SATIS_FIAT1, SATIS_FIAT2, ALIS_FIAT1, ALIS_FIAT2
-- Products at the critical stock state or below their minimum level, with what went in and out
-- (invoiced quantities), what customers still wait for and what is on order from suppliers.
SELECT s.stok_kodu, s.stok_adi, s.marka, s.kod_2 AS KOD_2, s.kod_3 AS KOD_3,
  s.stok_bakiye + IFNULL(x.cikis, 0) AS GIRIS_MIK, IFNULL(x.cikis, 0) AS CIKIS_MIK, s.stok_bakiye AS STOK_BAKIYE,
  s.asgari_stok, s.azami_stok AS AZAMI_STOK,
  IFNULL((SELECT SUM(p.STHAR_GCMIK - p.FIRMA_DOVTUT) FROM TBLSIPATRA p
          WHERE p.STOK_KODU = s.stok_kodu AND p.STHAR_HTUR = 'H' AND p.STHAR_GCKOD = 'C'
            AND p.STHAR_GCMIK > p.FIRMA_DOVTUT), 0) AS STOK_MUSSIPMIK,
  s.satici_siparis AS stok_satsipmik,
  s.liste_fiat AS SATIS_FIAT1, ROUND(s.liste_fiat * (100 - s.kmp_orani) / 100.0, 2) AS SATIS_FIAT2,
  s.alis_fiat1 AS ALIS_FIAT1, s.alis_fiat2 AS ALIS_FIAT2
FROM tb_stoksabit s
LEFT JOIN (SELECT t.STOK_KODU AS kod, SUM(t.MIKTAR) AS cikis FROM TBLFATUTRA t GROUP BY t.STOK_KODU) x
  ON x.kod = s.stok_kodu
WHERE s.stok_durum = '2KRT' OR (s.asgari_stok > 0 AND s.stok_bakiye < s.asgari_stok)
ORDER BY s.marka, s.stok_kodu
