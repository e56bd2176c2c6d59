-- The product list as customers see it (no prices: those depend on the customer).
CREATE VIEW VW_LISTE AS
SELECT s.stok_kodu AS STOK_KODU,
       s.stok_adi AS STOK_ADI,
       s.uretici_kodu AS URETICI_KODU,
       s.marka AS MARKA,
       s.arac_marka AS ARAC_MARKA,
       s.grup_kodu AS GRUP_KODU,
       s.kod_1 AS KOD_1,
       s.kod_2 AS KOD_2,
       s.muadil_grup AS MUADIL_GRUP,
       s.olcu_br1 AS OLCU_BR1,
       s.br1_payda AS BR1_PAYDA,
       s.liste_fiat AS LISTE_FIAT,
       s.kdv_orani AS KDV_ORANI,
       s.stok_durum AS STOK_DURUM,
       s.stok_bakiye AS STOK_BAKIYE
FROM tb_stoksabit s;
