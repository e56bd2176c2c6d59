-- params: 
-- columns: banka_adi, subesi, hesap_no, iban_no, aciklama
-- The distributor's bank accounts.
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
GO
CREATE OR ALTER PROCEDURE dbo.ap_BankaBilgileri
AS
BEGIN
    SET NOCOUNT ON;
    SELECT banka_adi, subesi, hesap_no, iban_no, aciklama
    FROM dbo.tb_bankahesap
    ORDER BY sira, inckeyno;
END;
GO
