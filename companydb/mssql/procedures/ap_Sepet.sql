-- params: CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU, BRUTTUTAR OUTPUT, SATIRISK OUTPUT, TOPLAMISK OUTPUT, KDV OUTPUT
-- columns: sp_onay, stok_kodu, STOK_ADI, sp_not, sepet_kayit, kayit_zamani, marka, miktar, stok_durum, olcu_br1, Liste_fiat, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, KMP_ORANI, cep_isk, NETMALIYET, nettoplam, INCKEYNO, stok_bakiye, tutar, iskonto_yapilmis_tutar, kdv_tutar
-- The served customer's basket lines with their prices, and the totals of the approved ones.
-- Scope: every line of the customer (TUMU), or the lines this user wrote on this workstation.
-- Empty sums are 0, never NULL.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_Sepet
    @CARIKOD nvarchar(35) = NULL,
    @PLASIYERMI nvarchar(5) = NULL,
    @PLASIYERKODU nvarchar(20) = NULL,
    @TERMINALNO int = NULL,
    @TUMU nvarchar(5) = NULL,
    @BRUTTUTAR float = NULL OUTPUT,
    @SATIRISK float = NULL OUTPUT,
    @TOPLAMISK float = NULL OUTPUT,
    @KDV float = NULL OUTPUT
AS
BEGIN
    SET NOCOUNT ON;
    SELECT *
    INTO #satir
    FROM dbo.vw_sepet_fiyat
    WHERE cari_kodu = @CARIKOD
      AND (@TUMU IN (N'1', N'E', N'true')
           OR (ISNULL(plasiyermi, '') = ISNULL(@PLASIYERMI, N'')
               AND ISNULL(plasiyer_kodu, N'') = ISNULL(@PLASIYERKODU, N'')
               AND ISNULL(terminal_no, 0) = ISNULL(@TERMINALNO, 0)));

    SELECT @BRUTTUTAR = ISNULL(SUM(tutar), 0),
           @SATIRISK = ISNULL(SUM(satir_iskonto), 0),
           @TOPLAMISK = ISNULL(SUM(tutar - nettoplam), 0),
           @KDV = ISNULL(SUM(kdv_tutar), 0)
    FROM #satir
    WHERE sp_onay = 1;

    SELECT sp_onay, stok_kodu, STOK_ADI, sp_not, sepet_kayit, kayit_zamani, marka, miktar, stok_durum, olcu_br1,
      Liste_fiat, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, KMP_ORANI, cep_isk, NETMALIYET, nettoplam, INCKEYNO,
      stok_bakiye, tutar, nettoplam AS iskonto_yapilmis_tutar, kdv_tutar
    FROM #satir
    ORDER BY INCKEYNO;
END;
GO
