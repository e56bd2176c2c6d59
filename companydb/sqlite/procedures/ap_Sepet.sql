-- params: CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU, BRUTTUTAR OUTPUT, SATIRISK OUTPUT, TOPLAMISK OUTPUT, KDV OUTPUT
-- columns: sp_onay, stok_kodu, STOK_ADI, sp_not, sepet_kayit, kayit_zamani, marka, miktar, stok_durum, olcu_br1, Liste_fiat, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, KMP_ORANI, cep_isk, NETMALIYET, nettoplam, INCKEYNO, stok_bakiye, tutar, iskonto_yapilmis_tutar, kdv_tutar
-- The served customer's basket lines with their prices, and the totals of the approved ones.
-- Scope: every line of the customer (TUMU), or the lines this user wrote on this workstation.
-- Empty sums are 0, never NULL.
DROP TABLE IF EXISTS temp.kv_sepet_satir;
CREATE TEMP TABLE kv_sepet_satir AS
SELECT * FROM vw_sepet_fiyat
WHERE cari_kodu = :CARIKOD
  AND (:TUMU IN (1, '1', 'true', 'E')
       OR (IFNULL(plasiyermi, '') = IFNULL(:PLASIYERMI, '')
           AND IFNULL(plasiyer_kodu, '') = IFNULL(:PLASIYERKODU, '')
           AND IFNULL(terminal_no, 0) = IFNULL(:TERMINALNO, 0)));
INSERT OR REPLACE INTO temp.kv_cikti(ad, deger)
  SELECT 'BRUTTUTAR', IFNULL(SUM(tutar), 0) FROM temp.kv_sepet_satir WHERE sp_onay = 1;
INSERT OR REPLACE INTO temp.kv_cikti(ad, deger)
  SELECT 'SATIRISK', IFNULL(SUM(satir_iskonto), 0) FROM temp.kv_sepet_satir WHERE sp_onay = 1;
INSERT OR REPLACE INTO temp.kv_cikti(ad, deger)
  SELECT 'TOPLAMISK', IFNULL(SUM(tutar - nettoplam), 0) FROM temp.kv_sepet_satir WHERE sp_onay = 1;
INSERT OR REPLACE INTO temp.kv_cikti(ad, deger)
  SELECT 'KDV', IFNULL(SUM(kdv_tutar), 0) FROM temp.kv_sepet_satir WHERE sp_onay = 1;
SELECT sp_onay, stok_kodu, STOK_ADI, sp_not, sepet_kayit, kayit_zamani, marka, miktar, stok_durum, olcu_br1,
  Liste_fiat, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, KMP_ORANI, cep_isk, NETMALIYET, nettoplam, INCKEYNO,
  stok_bakiye, tutar, nettoplam AS iskonto_yapilmis_tutar, kdv_tutar
FROM temp.kv_sepet_satir
ORDER BY INCKEYNO
