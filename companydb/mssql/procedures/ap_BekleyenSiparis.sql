-- params: KILIT
-- columns: KILIT_SEBEP, siparis_no, tarih, SEVKTIPI, SEVKFIRMA, kilitli, cari_kodu, muhasebe_onay, cari_isim, genel_toplam, siparis_not, KILIT_ACIKLAMA
-- Orders waiting for the desk. KILIT 'H' leaves locked orders out; NULL lists them all.
-- The lock password never leaves the server: only whether an order is locked, and why.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_BekleyenSiparis
    @KILIT nvarchar(1) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT CASE WHEN h.kilitli = 'E'
                THEN h.kilit_aciklama + CASE WHEN h.kilit_kullanici <> N'' THEN N' (' + h.kilit_kullanici + N')' ELSE N'' END
                ELSE N'' END AS KILIT_SEBEP,
      h.siparis_no, h.tarih, h.SEVKTIPI, h.SEVKFIRMA, h.kilitli, h.cari_kodu, h.muhasebe_onay,
      ISNULL(c.cari_isim, N'') AS cari_isim, h.genel_toplam, h.siparis_not, h.kilit_aciklama AS KILIT_ACIKLAMA
    FROM dbo.tb_siparis h
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = h.cari_kodu
    WHERE h.onaylanmis = 'H' AND (@KILIT IS NULL OR ISNULL(h.kilitli, 'H') <> 'E')
    ORDER BY h.siparis_no;
END;
GO
