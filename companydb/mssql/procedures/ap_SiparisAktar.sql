-- params: 
-- columns: SIPARIS_NO, TARIH, CARI_KODU, CARI_ISIM, SEVKTIPI, SEVKFIRMA, STOK_KODU, STOK_ADI, MIKTAR, BRUT_FIYAT, NET_FIYAT, NET_TUTAR, SATIR_NOT, SIPARIS_NOT
-- The waiting orders line by line, for the desk's transfer spreadsheet.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_SiparisAktar
AS
BEGIN
    SET NOCOUNT ON;
    SELECT h.siparis_no AS SIPARIS_NO, h.tarih AS TARIH, h.cari_kodu AS CARI_KODU, ISNULL(c.cari_isim, N'') AS CARI_ISIM,
      h.SEVKTIPI, h.SEVKFIRMA, d.stok_kodu AS STOK_KODU, ISNULL(s.stok_adi, N'') AS STOK_ADI, d.miktar AS MIKTAR,
      d.brutfiyat AS BRUT_FIYAT, d.netfiyat AS NET_FIYAT, ROUND(d.netfiyat * d.miktar, 2) AS NET_TUTAR,
      d.sp_not AS SATIR_NOT, h.siparis_not AS SIPARIS_NOT
    FROM dbo.tb_siparis h
    JOIN dbo.tb_siparisdetay d ON d.siparis_no = h.siparis_no
    LEFT JOIN dbo.tb_carisabit c ON c.cari_kod = h.cari_kodu
    LEFT JOIN dbo.tb_stoksabit s ON s.stok_kodu = d.stok_kodu
    WHERE h.onaylanmis = 'H'
    ORDER BY h.siparis_no, d.inckeyno;
END;
GO
