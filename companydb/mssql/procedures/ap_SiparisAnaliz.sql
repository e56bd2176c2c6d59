-- params: PLASIYERKODU, BASLANGIC, BITIS
-- columns: KOD1, siparis_no, cari_kod, cari_isim, tarih, SEVKTIPI, SEVKFIRMA, entegre_no, onaylanmis, plasiyermi, plasiyer_kodu, genel_toplam, siparis_not, siparis_yanit
-- Orders of the representative's customers (every customer when the code is NULL) placed
-- from the start day to the end day, both whole days, newest first.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_SiparisAnaliz
    @PLASIYERKODU nvarchar(20) = NULL,
    @BASLANGIC datetime = NULL,
    @BITIS datetime = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT ISNULL(c.IL, N'') AS KOD1, h.siparis_no, h.cari_kodu AS cari_kod, ISNULL(c.cari_isim, N'') AS cari_isim,
      h.tarih, h.SEVKTIPI, h.SEVKFIRMA, h.entegre_no, h.onaylanmis, h.plasiyermi, h.plasiyer_kodu,
      h.genel_toplam, h.siparis_not, h.siparis_yanit
    FROM dbo.tb_siparis h
    JOIN dbo.tb_carisabit c ON c.cari_kod = h.cari_kodu
    WHERE (@PLASIYERKODU IS NULL OR c.plasiyer_kodu = @PLASIYERKODU)
      AND CAST(h.tarih AS date) BETWEEN CAST(@BASLANGIC AS date) AND CAST(@BITIS AS date)
    ORDER BY h.tarih DESC, h.siparis_no DESC;
END;
GO
