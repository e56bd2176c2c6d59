-- params: 
-- columns: kod1, PLASIYER_KODU, cari_isim, fisno, tarih, stok_kodu, stok_adi, GRUP_KODU, KOD_1, KOD_2, KOD_3, durumu, miktar, TESLIMMIK, KALANMIK, kalantutar
-- Open ERP order lines whose remaining quantity the stock covers, by region, representative
-- and order.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_SevkeHazirStok
AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(c.IL, N'') AS kod1, ISNULL(c.plasiyer_kodu, N'') AS PLASIYER_KODU, ISNULL(c.cari_isim, N'') AS cari_isim,
      t.FISNO AS fisno, t.STHAR_TARIH AS tarih, t.STOK_KODU AS stok_kodu, s.stok_adi, s.grup_kodu AS GRUP_KODU,
      s.kod_1 AS KOD_1, s.kod_2 AS KOD_2, s.kod_3 AS KOD_3, s.stok_durum AS durumu, t.STHAR_GCMIK AS miktar,
      t.FIRMA_DOVTUT AS TESLIMMIK, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK,
      ROUND((t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF, 2) AS kalantutar
    FROM dbo.TBLSIPATRA t
    JOIN dbo.TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP
    JOIN dbo.tb_stoksabit s ON s.stok_kodu = t.STOK_KODU
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = t.STHAR_CARIKOD
    WHERE t.STHAR_HTUR = 'H' AND t.STHAR_GCKOD = 'C' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
      AND m.TIPI NOT IN (1, 3) AND ISNULL(m.UPDATE_KODU, '') <> 'Y'
      AND s.stok_bakiye >= t.STHAR_GCMIK - t.FIRMA_DOVTUT
    ORDER BY kod1, PLASIYER_KODU, cari_isim, t.FISNO, t.STRA_SIPKONT;
END;
GO
