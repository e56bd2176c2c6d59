-- Lock passwords are kept and compared as digests, like every password (MD5 over the
-- Windows-1254 bytes, 32 upper-case hexadecimal digits). The terminal before that stored them
-- as typed, and such an order could never be unlocked. Each stored value that is not a digest
-- becomes the digest of itself, so its password unlocks it and no password stays readable;
-- an empty value (no lock password) stays empty. A password typed as 32 upper-case
-- hexadecimal digits cannot be told from a digest and is left as it is. Run it after 0001;
-- running it again changes nothing.
SET NOCOUNT ON;
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
SET XACT_ABORT ON;
GO

-- The Turkish collation makes the varchar value the Windows-1254 bytes the terminal digests;
-- the binary one keeps the hexadecimal test to upper-case digits.
UPDATE dbo.tb_siparis
SET kilit_sifre = CONVERT(char(32), HASHBYTES('MD5', CONVERT(varchar(32), kilit_sifre COLLATE Turkish_CI_AS)), 2)
WHERE kilit_sifre <> N''
  AND NOT (LEN(kilit_sifre) = 32 AND kilit_sifre COLLATE Latin1_General_BIN NOT LIKE N'%[^0-9A-F]%');
GO

IF NOT EXISTS (SELECT 1 FROM dbo.kv_sema WHERE surum = 6)
    INSERT INTO dbo.kv_sema (surum, betik) VALUES (6, N'0006_kilit_sifre.sql');
GO
