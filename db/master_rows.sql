-- The rows that a fresh office needs in its master database: the fixed code lists that the windows offer and the
-- units, currencies and countries that every declaration names. Branches get their parameter rows when they are
-- added. A statement ends with a semicolon at the end of a line.

-- Paired code lists: each row holds one entry of one list and leaves the other lists' columns empty. The order of
-- the rows is the order of the lists.
INSERT INTO SYSPARA (TRXNO, TRXTYPE, MODENO, MODETYPE, CONTYPENO, CONTYPE, PAYTYPENO, PAYTYPE, CALTYPENO, CALTYPE, EXMPNO, EXMPTYPE) VALUES
    ('1', 'Import', '', '', '', '', '', '', '', '', '', ''),
    ('2', 'Export', '', '', '', '', '', '', '', '', '', ''),
    ('3', 'Transhipment', '', '', '', '', '', '', '', '', '', ''),
    ('4', 'Local', '', '', '', '', '', '', '', '', '', ''),
    ('', '', '1', '1 - Sea', '', '', '', '', '', '', '', ''),
    ('', '', '2', '2 - Rail', '', '', '', '', '', '', '', ''),
    ('', '', '3', '3 - Road', '', '', '', '', '', '', '', ''),
    ('', '', '4', '4 - Air', '', '', '', '', '', '', '', ''),
    ('', '', '5', '5 - Others', '', '', '', '', '', '', '', ''),
    ('', '', '', '', '1', 'Dry Cargo', '', '', '', '', '', ''),
    ('', '', '', '', '2', 'Reefer', '', '', '', '', '', ''),
    ('', '', '', '', '3', 'Open Top', '', '', '', '', '', ''),
    ('', '', '', '', '4', 'Flat Rack', '', '', '', '', '', ''),
    ('', '', '', '', '5', 'Tank', '', '', '', '', '', ''),
    ('', '', '', '', '', '', '1', 'Cash', '', '', '', ''),
    ('', '', '', '', '', '', '2', 'Cheque', '', '', '', ''),
    ('', '', '', '', '', '', '3', 'Bank Guarantee', '', '', '', ''),
    ('', '', '', '', '', '', '', '', '1', 'Ad Valorem', '', ''),
    ('', '', '', '', '', '', '', '', '2', 'Specific', '', ''),
    ('', '', '', '', '', '', '', '', '3', 'The Higher', '', ''),
    ('', '', '', '', '', '', '', '', '4', 'Ad Valorem and Specific', '', ''),
    -- The first and the last method take no rates; E and D mark an exemption.
    ('', '', '', '', '', '', '', '', '', '', 'N', 'No Exemption'),
    ('', '', '', '', '', '', '', '', '', '', 'E', 'Exemption'),
    ('', '', '', '', '', '', '', '', '', '', 'D', 'Drawback'),
    ('', '', '', '', '', '', '', '', '', '', 'O', 'Others');

-- Typed code sets. Date types E, I and R stand in this order; container status 2, 3 and 6 are those of an export.
INSERT INTO SYSPARA2 (TYPE, CODE, DESCR) VALUES
    ('ST', 'F', 'Full'),
    ('ST', 'P', 'Partial'),
    ('DT', 'E', 'Expiry Date'),
    ('DT', 'I', 'Issue Date'),
    ('DT', 'R', 'Received Date'),
    ('CS', '2', 'Full Container Load'),
    ('CS', '3', 'Less Than Container Load'),
    ('CS', '6', 'Empty'),
    ('IT', 'CIF', 'CIF'),
    ('IT', 'CFR', 'CFR'),
    ('IT', 'CNF', 'CNF'),
    ('IT', 'CNI', 'CNI'),
    ('IT', 'FOB', 'FOB'),
    ('IT', 'EXW', 'EXW'),
    ('IT', 'FCA', 'FCA'),
    ('IT', 'DAP', 'DAP'),
    ('IT', 'DDP', 'DDP'),
    ('BF', 'D', 'Daily'),
    ('BF', 'W', 'Weekly'),
    ('BF', 'M', 'Monthly'),
    ('GE', '01', 'General Exemption'),
    ('GE', '02', 'Treasury Exemption'),
    ('SE', '01', 'Sales Tax Exemption'),
    ('SE', '02', 'Licensed Manufacturing Warehouse'),
    ('IC', 'PN', 'Part Number'),
    ('IC', 'SN', 'Serial Number'),
    ('IC', 'MD', 'Model');

INSERT INTO TRXTYPE (SYS_ID, CODE, SMKCODE, TE_EXP, STAX_EXP, WITH_CLAIM, SUBJECT) VALUES
    ('CD2', '1000', '01', 0, 0, 0, 'Ordinary export'),
    ('CD2', '2000', '02', 1, 0, 0, 'Export under general exemption'),
    ('CD2', '3000', '03', 0, 1, 0, 'Export under sales-tax exemption'),
    ('CD2', '4000', '04', 0, 0, 1, 'Export with drawback claim');

INSERT INTO CURRENCY (CODE) VALUES ('MYR'), ('USD'), ('SGD'), ('EUR'), ('GBP'), ('JPY'), ('CNY');

INSERT INTO COUNTRY (CODE, DESC1, ISASEAN, IS_FTA) VALUES
    ('MY', 'Malaysia', 1, 0),
    ('SG', 'Singapore', 1, 1),
    ('TH', 'Thailand', 1, 1),
    ('ID', 'Indonesia', 1, 1),
    ('CN', 'China', 0, 1),
    ('JP', 'Japan', 0, 1),
    ('US', 'United States', 0, 0),
    ('GB', 'United Kingdom', 0, 0);

INSERT INTO WTUNIT (CODE, DESC1) VALUES
    ('KGM', 'Kilogram'),
    ('TNE', 'Tonne'),
    ('MTQ', 'Cubic Metre'),
    ('LTR', 'Litre'),
    ('UNT', 'Unit'),
    ('PCE', 'Piece');

INSERT INTO PACKAGE (CODE, DESC1) VALUES
    ('CT', 'Carton'),
    ('PK', 'Package'),
    ('PL', 'Pallet'),
    ('BG', 'Bag'),
    ('CS', 'Case'),
    ('DR', 'Drum');

INSERT INTO CONSIZE (CODE, DESC1) VALUES
    ('20GP', '20 Foot General Purpose'),
    ('40GP', '40 Foot General Purpose'),
    ('40HC', '40 Foot High Cube'),
    ('20RF', '20 Foot Reefer');

INSERT INTO DOCID (DOC_ID, DESC1) VALUES ('IMMFT', 'Manifest');
