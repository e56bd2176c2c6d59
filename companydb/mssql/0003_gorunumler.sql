-- The views the terminal reads. Needs the terminal's tables and the ERP tables (TBLSIPAMAS,
-- TBLSTHAR). CREATE OR ALTER: running it again brings the views up to date.
SET NOCOUNT ON;
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO

CREATE OR ALTER VIEW dbo.VW_CARI AS
SELECT c.cari_kod, c.cari_isim, c.kosul_kodu, c.plasiyer_kodu, c.PESINCARI, c.S_YEDEK3, c.S_YEDEK4,
       c.ADRES1, c.ADRES2, c.IL, c.ILCE, c.TEL1, c.TEL2, c.fax, c.EMAIL, c.VERGI_DAIRESI, c.VERGI_NO,
       c.durum, c.ek_iskonto, c.vade_gun, c.risk_limiti
FROM dbo.tb_carisabit c;
GO

-- The product list as customers see it (no prices: those depend on the customer).
CREATE OR ALTER VIEW dbo.VW_LISTE AS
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
FROM dbo.tb_stoksabit s;
GO

-- Customer orders of the ERP.
CREATE OR ALTER VIEW dbo.VW_MUSTERI_SIPARIS AS
SELECT m.FATIRS_NO AS FATIRS_NO,
       m.CARI_KODU AS CARI_KOD,
       c.cari_isim AS CARI_ISIM,
       m.TARIH AS TARIH
FROM dbo.TBLSIPAMAS m
LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = m.CARI_KODU
WHERE m.FTIRSIP = '6';
GO

-- The customer's prices of every product: the discount chain of the customer's price condition
-- (three general discounts, three line discounts of the product's supplier brand), the customer's
-- extra discount as ORAN7, and the product's campaign rate. Rates are float: no integer division.
CREATE OR ALTER VIEW dbo.VW_SATISNEW AS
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
       CAST(s.kdv_orani AS float) AS KDV_ORANI,
       CAST(ISNULL(g.GENEL1, 0) AS float) AS ORAN1,
       CAST(ISNULL(g.GENEL2, 0) AS float) AS ORAN2,
       CAST(ISNULL(g.GENEL3, 0) AS float) AS ORAN3,
       CAST(ISNULL(d.ISK1, 0) AS float) AS ORAN4,
       CAST(ISNULL(d.ISK2, 0) AS float) AS ORAN5,
       CAST(ISNULL(d.ISK3, 0) AS float) AS ORAN6,
       CAST(ISNULL(c.ek_iskonto, 0) AS float) AS ORAN7,
       CAST(s.kmp_orani AS float) AS KMP_ORANI,
       s.iskonto_kisit AS ISKONTO_KISIT
FROM dbo.tb_carisabit c
CROSS JOIN dbo.tb_stoksabit s
LEFT JOIN dbo.tb_kosulgenel g ON g.KOSUL_KODU = c.kosul_kodu
LEFT JOIN dbo.tb_kosuldetay d ON d.KOSUL_KODU = c.kosul_kodu AND d.MARKA = s.marka;
GO

-- Orders waiting for delivery: sent, not deleted, not yet taken over by the ERP.
CREATE OR ALTER VIEW dbo.VW_SIPARIS_TESLIM AS
SELECT o.siparis_no AS sipno,
       o.cari_kodu AS cari_kod,
       c.cari_isim AS cari_isim,
       o.tarih AS Tarih
FROM dbo.tb_siparis o
LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = o.cari_kodu
WHERE o.onaylanmis <> 'S' AND o.entegre <> 'E';
GO

-- A product's movements per customer, with the ERP line's own fields for the detail window.
CREATE OR ALTER VIEW dbo.VW_STOKHAREKET AS
SELECT h.INCKEYNO AS INCKEYNO,
       h.STOK_KODU AS STOK_KODU,
       h.STHAR_CARIKOD AS FAT_CARIKOD,
       h.STHAR_TARIH AS FAT_TARIHI,
       h.FISNO AS FIS_NO,
       CASE h.STHAR_FTIRSIP WHEN '1' THEN N'SATIŞ FATURASI' WHEN '2' THEN N'İADE FATURASI'
                            ELSE CAST(h.STHAR_FTIRSIP AS nvarchar(20)) END AS FIS_TURU,
       h.STHAR_GCMIK AS MIKTAR,
       h.STHAR_BF AS BIRIM_FIYATI,
       h.STHAR_SATISK1 AS ISKONTO_ORANI_1,
       h.STHAR_SATISK2 AS ISKONTO_ORANI_2,
       h.STRA_SATISK3 AS ISKONTO_ORANI_3,
       h.STRA_SATISK4 AS ISKONTO_ORANI_4,
       h.STHAR_NF, h.STHAR_BF, h.STHAR_KDV, h.PLASIYER_KODU, h.STHAR_ACIKLAMA, h.STHAR_HTUR,
       h.FISNO, h.IRSALIYE_NO, h.IRSALIYE_TARIH, h.STHAR_SATISK1, h.STHAR_SATISK2, h.STRA_SATISK3,
       h.STRA_SATISK4, h.STRA_SATISK5, h.STRA_SATISK6, h.STHAR_MALFISK, h.STHAR_ODEGUN
FROM dbo.TBLSTHAR h;
GO

CREATE OR ALTER VIEW dbo.vw_kosul AS
SELECT k.KOSUL_KODU, k.KOSUL_RAPORKODU, k.ACIKLAMA
FROM dbo.tb_kosul k;
GO

-- Customers with an open basket, with the customer's own columns that a representative's
-- restriction (written against the customer table) may name.
CREATE OR ALTER VIEW dbo.vw_musteri_aciksepet AS
SELECT c.cari_kod AS cari_kodu,
       c.cari_kod AS cari_kod,
       c.cari_isim AS cari_isim,
       c.plasiyer_kodu AS plasiyer_kodu,
       c.kosul_kodu AS kosul_kodu,
       c.IL AS il,
       c.ILCE AS ilce,
       (SELECT COUNT(*) FROM dbo.tb_sepet s WHERE s.cari_kodu = c.cari_kod) AS satir_sayisi
FROM dbo.tb_carisabit c
WHERE EXISTS (SELECT 1 FROM dbo.tb_sepet s WHERE s.cari_kodu = c.cari_kod);
GO

-- Open baskets that representatives filled, one row per customer and representative.
CREATE OR ALTER VIEW dbo.vw_pls_aciksepet AS
SELECT s.cari_kodu AS cari_kodu,
       MAX(c.cari_isim) AS cari_isim,
       s.plasiyer_kodu AS plasiyer_kodu,
       COUNT(*) AS satir_sayisi
FROM dbo.tb_sepet s
LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = s.cari_kodu
WHERE s.plasiyermi = 'E'
GROUP BY s.cari_kodu, s.plasiyer_kodu;
GO

-- Basket lines priced for their customer, shared by the basket reload and the order save so
-- that an order takes exactly the prices the basket showed. Price base: the spot price when
-- there is one, else the list price; the general discounts ORAN1-3, then the line discounts
-- ORAN4-7, the campaign and the pocket discount, one after another; VAT on the net amount.
-- Line amounts are rounded to kuruş.
CREATE OR ALTER VIEW dbo.vw_sepet_fiyat AS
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
      ISNULL(s.sp_onay, 0) AS sp_onay,
      s.stok_kodu AS stok_kodu,
      v.STOK_ADI AS STOK_ADI,
      s.sp_not AS sp_not,
      s.kayit_id AS sepet_kayit,
      s.kayit_zamani AS kayit_zamani,
      v.MARKA AS marka,
      ISNULL(s.miktar, 0) AS miktar,
      v.STOK_DURUM AS stok_durum,
      v.OLCU_BR1 AS olcu_br1,
      ISNULL(v.LISTE_FIAT, 0) AS Liste_fiat,
      ISNULL(v.ORAN1, 0) AS ORAN1,
      ISNULL(v.ORAN2, 0) AS ORAN2,
      ISNULL(v.ORAN3, 0) AS ORAN3,
      ISNULL(v.ORAN4, 0) AS ORAN4,
      ISNULL(v.ORAN5, 0) AS ORAN5,
      ISNULL(v.ORAN6, 0) AS ORAN6,
      ISNULL(v.ORAN7, 0) AS ORAN7,
      ISNULL(v.KMP_ORANI, 0) AS KMP_ORANI,
      ISNULL(s.cep_isk, 0) AS cep_isk,
      ISNULL(v.KDV_ORANI, 0) AS KDV_ORANI,
      CASE WHEN ISNULL(v.SPOT_FIAT, 0) > 0 THEN v.SPOT_FIAT ELSE ISNULL(v.LISTE_FIAT, 0) END AS brutfiyat,
      st.stok_bakiye AS stok_bakiye,
      s.kayit_id AS kayit_id
    FROM dbo.tb_sepet s
    JOIN dbo.VW_SATISNEW v ON v.STOK_KODU = s.stok_kodu AND v.CARI_KOD = s.cari_kodu
    JOIN dbo.tb_stoksabit st ON st.stok_kodu = s.stok_kodu
  ) k
) f;
GO

-- One row for each pair of complementary group and member product.
CREATE OR ALTER VIEW dbo.vw_tamamlayici_grupstok AS
SELECT d.stok_kodu AS stok_kodu, g.tamamlayici_id AS tamamlayici_id, g.aciklama AS aciklama
FROM dbo.tb_tamamlayici_urundetay d
JOIN dbo.tb_tamamlayici_urun g ON g.tamamlayici_id = d.tamamlayici_id;
GO

IF NOT EXISTS (SELECT 1 FROM dbo.kv_sema WHERE surum = 3)
    INSERT INTO dbo.kv_sema (surum, betik) VALUES (3, N'0003_gorunumler.sql');
GO
