-- Basket lines priced for their customer, shared by the basket reload and the order save so
-- that an order takes exactly the prices the basket showed. Price base: the spot price when
-- there is one, else the list price; the general discounts ORAN1-3, then the line discounts
-- ORAN4-7, the campaign and the pocket discount, one after another; VAT on the net amount.
-- Line amounts are rounded to kuruş.
CREATE VIEW vw_sepet_fiyat AS
SELECT f.*,
  f.brutfiyat * f.genel_carpan * f.satir_carpan AS NETMALIYET,
  ROUND(f.brutfiyat * f.miktar, 2) AS tutar,
  ROUND(f.brutfiyat * f.genel_carpan * f.satir_carpan * f.miktar, 2) AS nettoplam,
  ROUND(f.brutfiyat * f.miktar * (1 - f.satir_carpan), 2) AS satir_iskonto,
  ROUND(ROUND(f.brutfiyat * f.genel_carpan * f.satir_carpan * f.miktar, 2) * f.KDV_ORANI / 100.0, 2) AS kdv_tutar
FROM (
  SELECT k.*,
    (1 - k.ORAN1 / 100.0) * (1 - k.ORAN2 / 100.0) * (1 - k.ORAN3 / 100.0) AS genel_carpan,
    (1 - k.ORAN4 / 100.0) * (1 - k.ORAN5 / 100.0) * (1 - k.ORAN6 / 100.0) * (1 - k.ORAN7 / 100.0)
      * (1 - k.KMP_ORANI / 100.0) * (1 - k.cep_isk / 100.0) AS satir_carpan
  FROM (
    SELECT
      s.inckeyno AS INCKEYNO,
      s.cari_kodu AS cari_kodu,
      s.plasiyermi AS plasiyermi,
      s.plasiyer_kodu AS plasiyer_kodu,
      s.terminal_no AS terminal_no,
      IFNULL(s.sp_onay, 0) AS sp_onay,
      s.stok_kodu AS stok_kodu,
      v.STOK_ADI AS STOK_ADI,
      s.sp_not AS sp_not,
      s.kayit_id AS sepet_kayit,
      s.kayit_zamani AS kayit_zamani,
      v.MARKA AS marka,
      IFNULL(s.miktar, 0) AS miktar,
      v.STOK_DURUM AS stok_durum,
      v.OLCU_BR1 AS olcu_br1,
      IFNULL(v.LISTE_FIAT, 0) AS Liste_fiat,
      IFNULL(v.ORAN1, 0) AS ORAN1,
      IFNULL(v.ORAN2, 0) AS ORAN2,
      IFNULL(v.ORAN3, 0) AS ORAN3,
      IFNULL(v.ORAN4, 0) AS ORAN4,
      IFNULL(v.ORAN5, 0) AS ORAN5,
      IFNULL(v.ORAN6, 0) AS ORAN6,
      IFNULL(v.ORAN7, 0) AS ORAN7,
      IFNULL(v.KMP_ORANI, 0) AS KMP_ORANI,
      IFNULL(s.cep_isk, 0) AS cep_isk,
      IFNULL(v.KDV_ORANI, 0) AS KDV_ORANI,
      CASE WHEN IFNULL(v.SPOT_FIAT, 0) > 0 THEN v.SPOT_FIAT ELSE IFNULL(v.LISTE_FIAT, 0) END AS brutfiyat,
      st.stok_bakiye AS stok_bakiye,
      s.kayit_id AS kayit_id
    FROM tb_sepet s
    JOIN VW_SATISNEW v ON v.STOK_KODU = s.stok_kodu AND v.CARI_KOD = s.cari_kodu
    JOIN tb_stoksabit st ON st.stok_kodu = s.stok_kodu
  ) k
) f
