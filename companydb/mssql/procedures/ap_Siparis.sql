-- params: CARIKOD, ONAY
-- columns: siparis_no, tarih, genel_toplam, siparis_not, entegre_no, onaylayan, AKTARAN, onay_tarih, siparis_yanit
-- The customer's order headers in one approval state (H waiting, E approved), newest first.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_Siparis
    @CARIKOD nvarchar(35) = NULL,
    @ONAY nvarchar(1) = NULL
AS
BEGIN
    SET NOCOUNT ON;
    SELECT siparis_no, tarih, genel_toplam, siparis_not, entegre_no, onaylayan, aktaran AS AKTARAN, onay_tarih,
      siparis_yanit
    FROM dbo.tb_siparis
    WHERE cari_kodu = @CARIKOD AND onaylanmis = @ONAY
    ORDER BY siparis_no DESC;
END;
GO
