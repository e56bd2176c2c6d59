-- params: CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU, SIPARISNOT, SEVKTIPI, SEVKFIRMA, GONDERENID, NAKLIYE, SUBEKODU, DEPOKODU
-- columns: SIPARIS_NO
-- Saves the approved basket lines of the scope as one order, at the customer's prices of this
-- moment, and takes those lines out of the basket. Runs as one unit: numbering, header,
-- lines and removal all happen or none. With no approved line there is nothing to order and
-- the call fails, so a send that raced another terminal is never told it succeeded.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_SiparisKaydetDepo
    @CARIKOD nvarchar(35) = NULL,
    @PLASIYERMI nvarchar(5) = NULL,
    @PLASIYERKODU nvarchar(20) = NULL,
    @TERMINALNO int = NULL,
    @TUMU nvarchar(5) = NULL,
    @SIPARISNOT nvarchar(1000) = NULL,
    @SEVKTIPI nvarchar(5) = NULL,
    @SEVKFIRMA nvarchar(100) = NULL,
    @GONDERENID nvarchar(35) = NULL,
    @NAKLIYE float = NULL,
    @SUBEKODU nvarchar(20) = NULL,
    @DEPOKODU nvarchar(20) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SET XACT_ABORT ON;
    DECLARE @no int, @B float, @I float, @K float, @S float, @g1 float, @g2 float, @g3 float, @kosul nvarchar(20);

    BEGIN TRANSACTION;

    -- The customer's basket is locked first, so a second send of the same basket waits and
    -- then finds its lines gone.
    SELECT inckeyno INTO #kilit FROM dbo.tb_sepet WITH (UPDLOCK, HOLDLOCK) WHERE cari_kodu = @CARIKOD;

    SELECT *
    INTO #satir
    FROM dbo.vw_sepet_fiyat
    WHERE cari_kodu = @CARIKOD AND sp_onay = 1
      AND (@TUMU IN (N'1', N'E', N'true')
           OR (ISNULL(plasiyermi, '') = ISNULL(@PLASIYERMI, N'')
               AND ISNULL(plasiyer_kodu, N'') = ISNULL(@PLASIYERKODU, N'')
               AND ISNULL(terminal_no, 0) = ISNULL(@TERMINALNO, 0)));

    IF NOT EXISTS (SELECT 1 FROM #satir)
    BEGIN
        ROLLBACK TRANSACTION;
        THROW 50001, N'Sepette onaylı satır yok', 1;
    END;

    SELECT @B = ISNULL(SUM(tutar), 0),
           @I = ISNULL(SUM(tutar - nettoplam), 0),
           @K = ISNULL(SUM(kdv_tutar), 0),
           @S = ISNULL(SUM(satir_iskonto), 0)
    FROM #satir;
    SELECT TOP (1) @g1 = ORAN1, @g2 = ORAN2, @g3 = ORAN3 FROM #satir ORDER BY INCKEYNO;
    SELECT @kosul = kosul_kodu FROM dbo.tb_carisabit WHERE cari_kod = @CARIKOD;

    INSERT INTO dbo.tb_siparis (cari_kodu, kayit_carikodu, tarih, plasiyermi, plasiyer_kodu, terminal_no,
      kosul_kodu, siparis_not, SEVKTIPI, SEVKFIRMA, GONDERENID, NAKLIYE, BAKIYE_TAKIP, ALINAN_ODEME,
      brut_toplam, iskonto, kdv, genel_toplam, genel_isk1o, genel_isk2o, genel_isk3o,
      genel_isk1t, genel_isk2t, genel_isk3t, onaylanmis, entegre, muhasebe_onay, kilitli)
    VALUES (@CARIKOD, @CARIKOD, GETDATE(), ISNULL(@PLASIYERMI, 'H'), ISNULL(@PLASIYERKODU, N''), ISNULL(@TERMINALNO, 0),
      @kosul, ISNULL(@SIPARISNOT, N''), ISNULL(@SEVKTIPI, N'N'), ISNULL(@SEVKFIRMA, N''), @GONDERENID,
      ISNULL(@NAKLIYE, 0), ISNULL(@SUBEKODU, N''), ISNULL(@DEPOKODU, N''),
      @B, @I, @K, @B - @I + @K, @g1, @g2, @g3,
      ROUND(@g1 / 100.0 * (@B - @S), 2),
      ROUND(@g2 / 100.0 * ((@B - @S) - @g1 / 100.0 * (@B - @S)), 2),
      ROUND(@g3 / 100.0 * ((@B - @S) - @g1 / 100.0 * (@B - @S) - @g2 / 100.0 * ((@B - @S) - @g1 / 100.0 * (@B - @S))), 2),
      'H', 'H', 'H', 'H');
    SET @no = SCOPE_IDENTITY();

    INSERT INTO dbo.tb_siparisdetay (siparis_no, cari_kodu, stok_kodu, miktar, brutfiyat, netfiyat, kdv_orani,
      isk1, isk2, isk3, isk4, isk5, isk6, genel_isk1, genel_isk2, genel_isk3, cep_isk, sp_not, kosul_kodu,
      KAYIT_ID, GONDEREN_ID)
    SELECT @no, l.cari_kodu, l.stok_kodu, l.miktar, l.brutfiyat, l.NETMALIYET, l.KDV_ORANI,
      l.ORAN4, l.ORAN5, l.ORAN6, l.ORAN7, l.KMP_ORANI, l.cep_isk, l.ORAN1, l.ORAN2, l.ORAN3, l.cep_isk, l.sp_not,
      @kosul, l.kayit_id, @GONDERENID
    FROM #satir l
    ORDER BY l.INCKEYNO;

    DELETE FROM dbo.tb_sepet WHERE inckeyno IN (SELECT INCKEYNO FROM #satir);

    COMMIT TRANSACTION;
    SELECT @no AS SIPARIS_NO;
END;
GO
