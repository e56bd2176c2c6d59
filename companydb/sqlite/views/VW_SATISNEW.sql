-- The customer's prices of every product: the discount chain of the customer's price condition
-- (three general discounts, three line discounts of the product's supplier brand), the customer's
-- extra discount as ORAN7, and the product's campaign rate. Rates are reals: no integer division.
CREATE VIEW VW_SATISNEW AS
SELECT s.stok_kodu AS STOK_KODU,
       c.cari_kod AS CARI_KOD,
       s.stok_adi AS STOK_ADI,
       s.marka AS MARKA,
       s.liste_fiat AS LISTE_FIAT,
       s.spot_fiat AS SPOT_FIAT,
       s.stok_durum AS STOK_DURUM,
       s.br1_payda AS BR1_PAYDA,
       s.br2_payda AS BR2_PAYDA,
       s.olcu_br1 AS OLCU_BR1,
       s.liste_disi AS LISTE_DISI,
       s.kdv_orani * 1.0 AS KDV_ORANI,
       ifnull(g.GENEL1, 0) * 1.0 AS ORAN1,
       ifnull(g.GENEL2, 0) * 1.0 AS ORAN2,
       ifnull(g.GENEL3, 0) * 1.0 AS ORAN3,
       ifnull(d.ISK1, 0) * 1.0 AS ORAN4,
       ifnull(d.ISK2, 0) * 1.0 AS ORAN5,
       ifnull(d.ISK3, 0) * 1.0 AS ORAN6,
       ifnull(c.ek_iskonto, 0) * 1.0 AS ORAN7,
       s.kmp_orani * 1.0 AS KMP_ORANI,
       s.iskonto_kisit AS ISKONTO_KISIT
FROM tb_carisabit c
CROSS JOIN tb_stoksabit s
LEFT JOIN tb_kosulgenel g ON g.KOSUL_KODU = c.kosul_kodu
LEFT JOIN tb_kosuldetay d ON d.KOSUL_KODU = c.kosul_kodu AND d.MARKA = s.marka;
