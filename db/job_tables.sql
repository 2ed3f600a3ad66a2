-- The job database: declarations, their lines, transmissions and responses.
-- One text for both engines. ROW_ID keeps rows in the order of their insertion and is never copied; texts compare
-- ignoring letter case; flags are integers 1 and 0. SQLite keeps no text to its size by itself, hence the checks.
-- A statement ends with a semicolon at the end of a line.

CREATE TABLE ACTIVITY (
    ROW_ID INTEGER PRIMARY KEY,
    USER_ID varchar(10) COLLATE nocase CHECK (length(rtrim(USER_ID)) <= 10),
    DATE varchar(11) COLLATE nocase CHECK (length(rtrim(DATE)) <= 11),
    TIME varchar(8) COLLATE nocase CHECK (length(rtrim(TIME)) <= 8),
    DESC1 varchar(255) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 255),
    DESC2 varchar(255) COLLATE nocase CHECK (length(rtrim(DESC2)) <= 255)
);

CREATE TABLE BOOKING (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 8),
    BOOKING_NO varchar(15) COLLATE nocase CHECK (length(rtrim(BOOKING_NO)) <= 15),
    RECEIVED_ON timestamp(0),
    REQUIRE_DATE timestamp(0),
    CUST_BOOKING_NO varchar(15) COLLATE nocase CHECK (length(rtrim(CUST_BOOKING_NO)) <= 15),
    CUSTOMER_CODE varchar(6) COLLATE nocase CHECK (length(rtrim(CUSTOMER_CODE)) <= 6),
    CUSTOMER_NAME varchar(35) COLLATE nocase CHECK (length(rtrim(CUSTOMER_NAME)) <= 35),
    TRX_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(TRX_TYPE)) <= 1),
    TRPT_MODE varchar(1) COLLATE nocase CHECK (length(rtrim(TRPT_MODE)) <= 1),
    GOODS_DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(GOODS_DESC1)) <= 70),
    GOODS_DESC2 varchar(70) COLLATE nocase CHECK (length(rtrim(GOODS_DESC2)) <= 70),
    PACK_QTY numeric,
    PACK_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(PACK_TYPE)) <= 2),
    WEIGHT numeric,
    WT_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(WT_UNIT)) <= 3),
    VOLUME numeric,
    VOL_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(VOL_UNIT)) <= 3),
    BOOKING_PERSON varchar(35) COLLATE nocase CHECK (length(rtrim(BOOKING_PERSON)) <= 35),
    TEL varchar(15) COLLATE nocase CHECK (length(rtrim(TEL)) <= 15),
    EMAIL varchar(35) COLLATE nocase CHECK (length(rtrim(EMAIL)) <= 35),
    BOOKING_STATUS varchar(10) COLLATE nocase CHECK (length(rtrim(BOOKING_STATUS)) <= 10),
    CREATE_FROM varchar(1) COLLATE nocase CHECK (length(rtrim(CREATE_FROM)) <= 1),
    FILENAME varchar(25) COLLATE nocase CHECK (length(rtrim(FILENAME)) <= 25),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    INSTRUCTION varchar(70) COLLATE nocase CHECK (length(rtrim(INSTRUCTION)) <= 70)
);
CREATE UNIQUE INDEX BOOKING_KEY ON BOOKING (BRANCH, BOOKING_NO);
CREATE INDEX BOOKING_CUSTOMER_CODE ON BOOKING (CUSTOMER_CODE);
CREATE INDEX BOOKING_JOB_NO ON BOOKING (JOB_NO);

CREATE TABLE BOOKINGDTL (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 8),
    BOOKING_NO varchar(15) COLLATE nocase CHECK (length(rtrim(BOOKING_NO)) <= 15),
    CONT_SIZE_CODE varchar(4) COLLATE nocase CHECK (length(rtrim(CONT_SIZE_CODE)) <= 4),
    CONT_SIZE_NAME varchar(35) COLLATE nocase CHECK (length(rtrim(CONT_SIZE_NAME)) <= 35),
    CONT_COUNT integer
);
CREATE INDEX BOOKINGDTL_BRANCH ON BOOKINGDTL (BRANCH);
CREATE INDEX BOOKINGDTL_CONT_SIZE_CODE ON BOOKINGDTL (CONT_SIZE_CODE);

CREATE TABLE C2DOC (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    CODE varchar(3) COLLATE nocase CHECK (length(rtrim(CODE)) <= 3),
    REF_NO varchar(255) COLLATE nocase CHECK (length(rtrim(REF_NO)) <= 255),
    EXP_DATE timestamp(0),
    LINE_NO varchar(4) COLLATE nocase CHECK (length(rtrim(LINE_NO)) <= 4),
    STATION varchar(3) COLLATE nocase CHECK (length(rtrim(STATION)) <= 3),
    DATE_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(DATE_TYPE)) <= 1),
    DATE timestamp(0),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10)
);
CREATE UNIQUE INDEX C2DOC_KEY ON C2DOC (BRANCH, JOB_NO, LINE_NO);
CREATE INDEX C2DOC_JOB_NO ON C2DOC (JOB_NO);
CREATE INDEX C2DOC_CODE ON C2DOC (CODE);

CREATE TABLE C2DTLS (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    EXP_DATE timestamp(0),
    SHIPMENT varchar(1) COLLATE nocase CHECK (length(rtrim(SHIPMENT)) <= 1),
    BILLING varchar(1) COLLATE nocase CHECK (length(rtrim(BILLING)) <= 1),
    AGENTS varchar(6) COLLATE nocase CHECK (length(rtrim(AGENTS)) <= 6),
    INV_NO varchar(17) COLLATE nocase CHECK (length(rtrim(INV_NO)) <= 17),
    INV_DATE timestamp(0),
    CARGO_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(CARGO_TYPE)) <= 2),
    PACK_QTY numeric,
    PACK_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(PACK_TYPE)) <= 2),
    WEIGHT numeric,
    VOLUME numeric,
    WT_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(WT_UNIT)) <= 3),
    VOL_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(VOL_UNIT)) <= 3),
    ORIGIN varchar(2) COLLATE nocase CHECK (length(rtrim(ORIGIN)) <= 2),
    OPERATOR varchar(6) COLLATE nocase CHECK (length(rtrim(OPERATOR)) <= 6),
    DECLARANT varchar(8) COLLATE nocase CHECK (length(rtrim(DECLARANT)) <= 8),
    SENDING integer,
    SEND_COUNT integer,
    SEND_DATE timestamp(0),
    SEND_TIME varchar(5) COLLATE nocase CHECK (length(rtrim(SEND_TIME)) <= 5),
    SEND_STATION varchar(3) COLLATE nocase CHECK (length(rtrim(SEND_STATION)) <= 3),
    RESET_COUNT integer DEFAULT 0,
    MANIFEST varchar(50) COLLATE nocase CHECK (length(rtrim(MANIFEST)) <= 50),
    JK_STATION varchar(3) COLLATE nocase CHECK (length(rtrim(JK_STATION)) <= 3),
    JK_REG_YEAR varchar(4) COLLATE nocase CHECK (length(rtrim(JK_REG_YEAR)) <= 4),
    JK_REG_MONTH varchar(2) COLLATE nocase CHECK (length(rtrim(JK_REG_MONTH)) <= 2),
    JK78_NO varchar(6) COLLATE nocase CHECK (length(rtrim(JK78_NO)) <= 6),
    K2_TYPE varchar(4) COLLATE nocase CHECK (length(rtrim(K2_TYPE)) <= 4),
    WITH_GE integer,
    TE_EXP varchar(2) COLLATE nocase CHECK (length(rtrim(TE_EXP)) <= 2),
    TE_REF varchar(35) COLLATE nocase CHECK (length(rtrim(TE_REF)) <= 35),
    WITH_SE integer,
    STAX_EXP varchar(2) COLLATE nocase CHECK (length(rtrim(STAX_EXP)) <= 2),
    STAX_REF varchar(35) COLLATE nocase CHECK (length(rtrim(STAX_REF)) <= 35),
    STATION varchar(3) COLLATE nocase CHECK (length(rtrim(STATION)) <= 3),
    REG_DATE timestamp(0),
    WITH_AE integer,
    ASEAN_EXP varchar(1) COLLATE nocase CHECK (length(rtrim(ASEAN_EXP)) <= 1),
    ASEAN_REF varchar(35) COLLATE nocase CHECK (length(rtrim(ASEAN_REF)) <= 35),
    CLAIM integer,
    CLAIM_NAME varchar(35) COLLATE nocase CHECK (length(rtrim(CLAIM_NAME)) <= 35),
    CLAIM_COMP varchar(35) COLLATE nocase CHECK (length(rtrim(CLAIM_COMP)) <= 35),
    CLAIM_STATUS varchar(35) COLLATE nocase CHECK (length(rtrim(CLAIM_STATUS)) <= 35),
    CLAIM_NRIC varchar(14) COLLATE nocase CHECK (length(rtrim(CLAIM_NRIC)) <= 14),
    CLAUSE_TXT varchar(3000) COLLATE nocase CHECK (length(rtrim(CLAUSE_TXT)) <= 3000),
    CLAUSE_DTL varchar(3000) COLLATE nocase CHECK (length(rtrim(CLAUSE_DTL)) <= 3000),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    PAY_CTY varchar(2) COLLATE nocase CHECK (length(rtrim(PAY_CTY)) <= 2),
    REC_AMT numeric,
    AMT_CURR varchar(3) COLLATE nocase CHECK (length(rtrim(AMT_CURR)) <= 3),
    AMT_RATE numeric,
    STATUS integer,
    SAGENTS varchar(255) COLLATE nocase CHECK (length(rtrim(SAGENTS)) <= 255)
);
CREATE UNIQUE INDEX C2DTLS_KEY ON C2DTLS (BRANCH, JOB_NO);
CREATE INDEX C2DTLS_JOB_NO ON C2DTLS (JOB_NO);

CREATE TABLE C2ITEM (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    LINE_NO varchar(4) COLLATE nocase CHECK (length(rtrim(LINE_NO)) <= 4),
    ITEM_NO varchar(20) COLLATE nocase CHECK (length(rtrim(ITEM_NO)) <= 20),
    ITEM_DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(ITEM_DESC1)) <= 70),
    ITEM_DESC2 varchar(70) COLLATE nocase CHECK (length(rtrim(ITEM_DESC2)) <= 70),
    HS_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(HS_TYPE)) <= 1),
    HS_CODE varchar(11) COLLATE nocase CHECK (length(rtrim(HS_CODE)) <= 11),
    AHTN_CODE varchar(13) COLLATE nocase CHECK (length(rtrim(AHTN_CODE)) <= 13),
    HS_SUB varchar(1) COLLATE nocase CHECK (length(rtrim(HS_SUB)) <= 1),
    HS_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(HS_UNIT)) <= 3),
    STAT_QTY numeric,
    DECL_QTY numeric,
    ITEM_AMT numeric,
    WITH_GZT integer,
    GZT_VALUE numeric,
    CAL_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(CAL_TYPE)) <= 1),
    DUTY_RATE numeric,
    DUTY_EXP numeric,
    SPEC_RATE numeric,
    SPEC_EXP numeric,
    VOL_QTY numeric DEFAULT 0,
    COMMODITY varchar(20) COLLATE nocase CHECK (length(rtrim(COMMODITY)) <= 20),
    DECL_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(DECL_UNIT)) <= 3),
    METHOD varchar(1) COLLATE nocase CHECK (length(rtrim(METHOD)) <= 1),
    SPEC_UNIT varchar(255) COLLATE nocase CHECK (length(rtrim(SPEC_UNIT)) <= 255),
    AV_TYPE integer,
    WITH_CESS integer,
    CONTENT_RATE numeric,
    EXTRA_DESC text,
    GZT_RATE numeric,
    GZT_DUTY numeric,
    GZT_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(GZT_UNIT)) <= 3),
    GZT_EXP numeric,
    CESSMETHOD varchar(1) COLLATE nocase CHECK (length(rtrim(CESSMETHOD)) <= 1),
    FLAT_RATE numeric,
    RESEARCH_RATE numeric,
    REPLANT_RATE numeric,
    CESS_EXP numeric,
    ITEM_CODE integer,
    WITH_SPART integer,
    PACK_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(PACK_TYPE)) <= 2)
);
CREATE UNIQUE INDEX C2ITEM_KEY ON C2ITEM (BRANCH, JOB_NO, LINE_NO);
CREATE INDEX C2ITEM_JOB_NO ON C2ITEM (JOB_NO);
CREATE INDEX C2ITEM_HS_CODE ON C2ITEM (HS_CODE);
CREATE INDEX C2ITEM_AHTN_CODE ON C2ITEM (AHTN_CODE);
CREATE INDEX C2ITEM_ITEM_CODE ON C2ITEM (ITEM_CODE);

CREATE TABLE C2ITEM2 (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    LINE_NO varchar(4) COLLATE nocase CHECK (length(rtrim(LINE_NO)) <= 4),
    ITEM_LINE integer,
    TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(TYPE)) <= 2),
    ITEM_CODE varchar(255) COLLATE nocase CHECK (length(rtrim(ITEM_CODE)) <= 255),
    HS_CODE varchar(11) COLLATE nocase CHECK (length(rtrim(HS_CODE)) <= 11)
);
CREATE UNIQUE INDEX C2ITEM2_KEY ON C2ITEM2 (BRANCH, JOB_NO, LINE_NO, ITEM_LINE);
CREATE INDEX C2ITEM2_JOB_NO ON C2ITEM2 (JOB_NO);
CREATE INDEX C2ITEM2_ITEM_CODE ON C2ITEM2 (ITEM_CODE);
CREATE INDEX C2ITEM2_HS_CODE ON C2ITEM2 (HS_CODE);

CREATE TABLE C2SPART (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    LINE_NO varchar(4) COLLATE nocase CHECK (length(rtrim(LINE_NO)) <= 4),
    BRAND varchar(35) COLLATE nocase CHECK (length(rtrim(BRAND)) <= 35),
    MODEL varchar(35) COLLATE nocase CHECK (length(rtrim(MODEL)) <= 35),
    ENGINE_NO varchar(35) COLLATE nocase CHECK (length(rtrim(ENGINE_NO)) <= 35),
    CHASSIS_NO varchar(35) COLLATE nocase CHECK (length(rtrim(CHASSIS_NO)) <= 35),
    CC numeric,
    M_YEAR varchar(255) COLLATE nocase CHECK (length(rtrim(M_YEAR)) <= 255)
);
CREATE INDEX C2SPART_KEY ON C2SPART (BRANCH, JOB_NO, LINE_NO);
CREATE INDEX C2SPART_JOB_NO ON C2SPART (JOB_NO);

CREATE TABLE JCOMBINE (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    SUB_JOB varchar(2) COLLATE nocase CHECK (length(rtrim(SUB_JOB)) <= 2),
    DATE timestamp(0),
    TRX_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(TRX_TYPE)) <= 1),
    TRPT_MODE varchar(1) COLLATE nocase CHECK (length(rtrim(TRPT_MODE)) <= 1),
    DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 70),
    DESC2 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC2)) <= 70),
    PACK_QTY numeric,
    PACK_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(PACK_TYPE)) <= 2),
    WEIGHT numeric,
    WT_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(WT_UNIT)) <= 3),
    VOLUME numeric,
    VOL_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(VOL_UNIT)) <= 3)
);
CREATE UNIQUE INDEX JCOMBINE_KEY ON JCOMBINE (BRANCH, JOB_NO, SUB_JOB);
CREATE INDEX JCOMBINE_JOB_NO ON JCOMBINE (JOB_NO);

CREATE TABLE JCONTAINE (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    TRX_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(TRX_TYPE)) <= 2),
    LINE_NO varchar(4) COLLATE nocase CHECK (length(rtrim(LINE_NO)) <= 4),
    CT_NO varchar(17) COLLATE nocase CHECK (length(rtrim(CT_NO)) <= 17),
    SMK_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(SMK_TYPE)) <= 1),
    SIZE varchar(4) COLLATE nocase CHECK (length(rtrim(SIZE)) <= 4),
    SMK_STATUS varchar(1) COLLATE nocase CHECK (length(rtrim(SMK_STATUS)) <= 1),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(TYPE)) <= 2),
    EQP_STATUS varchar(255) COLLATE nocase CHECK (length(rtrim(EQP_STATUS)) <= 255),
    SEAL_NO varchar(10) COLLATE nocase CHECK (length(rtrim(SEAL_NO)) <= 10),
    SEAL_PARTY varchar(2) COLLATE nocase CHECK (length(rtrim(SEAL_PARTY)) <= 2),
    PARTY_NAME varchar(17) COLLATE nocase CHECK (length(rtrim(PARTY_NAME)) <= 17)
);
CREATE INDEX JCONTAINE_KEY ON JCONTAINE (BRANCH, JOB_NO);
CREATE INDEX JCONTAINE_JOB_NO ON JCONTAINE (JOB_NO);

CREATE TABLE JOBFILE (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 8),
    JOB_NO varchar(20) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 20),
    SMK_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(SMK_TYPE)) <= 1),
    TRX_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(TRX_TYPE)) <= 1),
    OPEN_DATE timestamp(0),
    TRPT_MODE varchar(1) COLLATE nocase CHECK (length(rtrim(TRPT_MODE)) <= 1),
    MARKING varchar(3000) COLLATE nocase CHECK (length(rtrim(MARKING)) <= 3000),
    TOT_INV numeric,
    TOT_RATE numeric,
    TOT_CURR varchar(3) COLLATE nocase CHECK (length(rtrim(TOT_CURR)) <= 3),
    INCOTERM varchar(8) COLLATE nocase CHECK (length(rtrim(INCOTERM)) <= 8),
    DUTY_PAYABLE numeric,
    STAX_PAYABLE numeric,
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    GOOD_DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(GOOD_DESC1)) <= 70),
    GOOD_DESC2 varchar(70) COLLATE nocase CHECK (length(rtrim(GOOD_DESC2)) <= 70),
    GOOD_DESC3 varchar(70) COLLATE nocase CHECK (length(rtrim(GOOD_DESC3)) <= 70),
    GOOD_DESC4 varchar(70) COLLATE nocase CHECK (length(rtrim(GOOD_DESC4)) <= 70),
    GOOD_DESC5 varchar(70) COLLATE nocase CHECK (length(rtrim(GOOD_DESC5)) <= 70),
    L_TRADER varchar(6) COLLATE nocase CHECK (length(rtrim(L_TRADER)) <= 6),
    O_TRADER varchar(6) COLLATE nocase CHECK (length(rtrim(O_TRADER)) <= 6),
    ORIGIN varchar(2) COLLATE nocase CHECK (length(rtrim(ORIGIN)) <= 2),
    NOOFCOPIES integer,
    CUST_NAME varchar(35) COLLATE nocase CHECK (length(rtrim(CUST_NAME)) <= 35),
    SUB_JOB1 varchar(255) COLLATE nocase CHECK (length(rtrim(SUB_JOB1)) <= 255),
    WEIGHT numeric,
    WT_UNIT varchar(3) COLLATE nocase CHECK (length(rtrim(WT_UNIT)) <= 3),
    IS_COUNTER integer,
    EXTRA text
);
CREATE UNIQUE INDEX JOBFILE_KEY ON JOBFILE (BRANCH, JOB_NO, SMK_TYPE);
CREATE INDEX JOBFILE_JOB_NO ON JOBFILE (JOB_NO);

CREATE TABLE JOBTRD (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    SMK_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(SMK_TYPE)) <= 2),
    SUB_JOB varchar(2) COLLATE nocase CHECK (length(rtrim(SUB_JOB)) <= 2),
    CATEGORY varchar(1) COLLATE nocase CHECK (length(rtrim(CATEGORY)) <= 1),
    NAME varchar(35) COLLATE nocase CHECK (length(rtrim(NAME)) <= 35),
    ADDRESS1 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDRESS1)) <= 35),
    ADDRESS2 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDRESS2)) <= 35),
    ADDRESS3 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDRESS3)) <= 35),
    ADDRESS4 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDRESS4)) <= 35),
    ROC_NO varchar(18) COLLATE nocase CHECK (length(rtrim(ROC_NO)) <= 18),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    ORG_TYPE varchar(1) COLLATE nocase CHECK (length(rtrim(ORG_TYPE)) <= 1)
);
CREATE UNIQUE INDEX JOBTRD_KEY ON JOBTRD (BRANCH, JOB_NO, SMK_TYPE, SUB_JOB, CATEGORY);
CREATE INDEX JOBTRD_JOB_NO ON JOBTRD (JOB_NO);

CREATE TABLE JREPACK (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 8),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    TPACK_QTY numeric,
    TPACK_TYPE varchar(255) COLLATE nocase CHECK (length(rtrim(TPACK_TYPE)) <= 255),
    TWEIGHT numeric,
    TVOLUME numeric,
    DESC1 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC1)) <= 70),
    DESC2 varchar(70) COLLATE nocase CHECK (length(rtrim(DESC2)) <= 70)
);
CREATE INDEX JREPACK_BRANCH ON JREPACK (BRANCH);
CREATE INDEX JREPACK_JOB_NO ON JREPACK (JOB_NO);

CREATE TABLE JTRXDTL (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 8),
    CSIGN_NO varchar(15) COLLATE nocase CHECK (length(rtrim(CSIGN_NO)) <= 15),
    WEIGHT numeric,
    VOLUME numeric
);
CREATE INDEX JTRXDTL_BRANCH ON JTRXDTL (BRANCH);

CREATE TABLE JTRXHDR (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    CSIGN_NO varchar(15) COLLATE nocase CHECK (length(rtrim(CSIGN_NO)) <= 15),
    TYPE varchar(3) COLLATE nocase CHECK (length(rtrim(TYPE)) <= 3),
    ISSUE_DATE timestamp(0),
    MFT_NO varchar(15) COLLATE nocase CHECK (length(rtrim(MFT_NO)) <= 15),
    VEHICLE_NO varchar(10) COLLATE nocase CHECK (length(rtrim(VEHICLE_NO)) <= 10),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    SUB_JOB varchar(2) COLLATE nocase CHECK (length(rtrim(SUB_JOB)) <= 2),
    DRIVER varchar(6) COLLATE nocase CHECK (length(rtrim(DRIVER)) <= 6),
    SUBCONT varchar(6) COLLATE nocase CHECK (length(rtrim(SUBCONT)) <= 6),
    RETURNED varchar(1) COLLATE nocase CHECK (length(rtrim(RETURNED)) <= 1)
);
CREATE UNIQUE INDEX JTRXHDR_KEY ON JTRXHDR (BRANCH, CSIGN_NO);
CREATE INDEX JTRXHDR_JOB_NO ON JTRXHDR (JOB_NO);

CREATE TABLE JWRKNOTE (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    SMK_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(SMK_TYPE)) <= 2),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    PORT_CHGR numeric,
    PORT_CURR varchar(3) COLLATE nocase CHECK (length(rtrim(PORT_CURR)) <= 3),
    PORT_RATE numeric,
    FRT_CHGR numeric,
    FRT_CURR varchar(3) COLLATE nocase CHECK (length(rtrim(FRT_CURR)) <= 3),
    FRT_RATE numeric,
    INS_CHGR numeric,
    INS_CURR varchar(3) COLLATE nocase CHECK (length(rtrim(INS_CURR)) <= 3),
    INS_RATE numeric,
    OT_CHGR numeric,
    OT_CURR varchar(3) COLLATE nocase CHECK (length(rtrim(OT_CURR)) <= 3),
    OT_RATE numeric,
    COMM_CHGR numeric,
    COMM_CURR varchar(3) COLLATE nocase CHECK (length(rtrim(COMM_CURR)) <= 3),
    COMM_RATE numeric,
    DISC_CHGR numeric,
    DISC_CURR varchar(3) COLLATE nocase CHECK (length(rtrim(DISC_CURR)) <= 3),
    DISC_RATE numeric,
    INS_TYPE varchar(8) COLLATE nocase CHECK (length(rtrim(INS_TYPE)) <= 8),
    COMM_TYPE varchar(8) COLLATE nocase CHECK (length(rtrim(COMM_TYPE)) <= 8),
    AGT_CHGR numeric,
    AGT_TYPE varchar(255) COLLATE nocase CHECK (length(rtrim(AGT_TYPE)) <= 255)
);
CREATE UNIQUE INDEX JWRKNOTE_KEY ON JWRKNOTE (BRANCH, JOB_NO, SMK_TYPE);
CREATE INDEX JWRKNOTE_JOB_NO ON JWRKNOTE (JOB_NO);

CREATE TABLE MFTLHDR (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 8),
    MFT_NO varchar(15) COLLATE nocase CHECK (length(rtrim(MFT_NO)) <= 15),
    TYPE varchar(3) COLLATE nocase CHECK (length(rtrim(TYPE)) <= 3),
    ISSUE_DATE timestamp(0),
    DEPT_DATE timestamp(0),
    VEHICLE_NO varchar(10) COLLATE nocase CHECK (length(rtrim(VEHICLE_NO)) <= 10),
    DRIVER varchar(6) COLLATE nocase CHECK (length(rtrim(DRIVER)) <= 6),
    DRIVER_NAME varchar(35) COLLATE nocase CHECK (length(rtrim(DRIVER_NAME)) <= 35),
    DRIVER_IC varchar(14) COLLATE nocase CHECK (length(rtrim(DRIVER_IC)) <= 14)
);
CREATE UNIQUE INDEX MFTLHDR_KEY ON MFTLHDR (BRANCH, MFT_NO);

CREATE TABLE RELORD (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 8),
    RONO varchar(10) COLLATE nocase CHECK (length(rtrim(RONO)) <= 10),
    MFT_NO varchar(15) COLLATE nocase CHECK (length(rtrim(MFT_NO)) <= 15),
    DO_NO varchar(255) COLLATE nocase CHECK (length(rtrim(DO_NO)) <= 255),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    SUB_JOB varchar(2) COLLATE nocase CHECK (length(rtrim(SUB_JOB)) <= 2),
    VEHICLE_NO varchar(10) COLLATE nocase CHECK (length(rtrim(VEHICLE_NO)) <= 10),
    DRIVER_NAME varchar(40) COLLATE nocase CHECK (length(rtrim(DRIVER_NAME)) <= 40),
    DELINS varchar(35) COLLATE nocase CHECK (length(rtrim(DELINS)) <= 35),
    ADDR1 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDR1)) <= 35),
    ADDR2 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDR2)) <= 35),
    ADDR3 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDR3)) <= 35),
    ADDR4 varchar(35) COLLATE nocase CHECK (length(rtrim(ADDR4)) <= 35),
    QTYOUT numeric,
    PACK_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(PACK_TYPE)) <= 2),
    WEIGHTOUT numeric
);
CREATE UNIQUE INDEX RELORD_KEY ON RELORD (BRANCH, RONO);
CREATE INDEX RELORD_JOB_NO ON RELORD (JOB_NO);

CREATE TABLE RESPK2 (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    DECL_TYPE varchar(3) COLLATE nocase CHECK (length(rtrim(DECL_TYPE)) <= 3),
    COUNTER integer,
    PRO_DATE timestamp(0),
    PRO_TIME varchar(5) COLLATE nocase CHECK (length(rtrim(PRO_TIME)) <= 5),
    STATUS_CODE varchar(5) COLLATE nocase CHECK (length(rtrim(STATUS_CODE)) <= 5),
    MSG_TYPE varchar(3) COLLATE nocase CHECK (length(rtrim(MSG_TYPE)) <= 3),
    REMARK1 varchar(50) COLLATE nocase CHECK (length(rtrim(REMARK1)) <= 50),
    OFFICER varchar(100) COLLATE nocase CHECK (length(rtrim(OFFICER)) <= 100),
    OFF_NAME varchar(100) COLLATE nocase CHECK (length(rtrim(OFF_NAME)) <= 100),
    SNRF varchar(14) COLLATE nocase CHECK (length(rtrim(SNRF)) <= 14),
    STATUS varchar(5) COLLATE nocase CHECK (length(rtrim(STATUS)) <= 5),
    DESPATCH varchar(100) COLLATE nocase CHECK (length(rtrim(DESPATCH)) <= 100)
);
CREATE INDEX RESPK2_BRANCH ON RESPK2 (BRANCH);
CREATE INDEX RESPK2_JOB_NO ON RESPK2 (JOB_NO);
CREATE INDEX RESPK2_DECL_TYPE ON RESPK2 (DECL_TYPE);
CREATE INDEX RESPK2_STATUS_CODE ON RESPK2 (STATUS_CODE);

CREATE TABLE RESPONSEK2 (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    DECL_TYPE varchar(3) COLLATE nocase CHECK (length(rtrim(DECL_TYPE)) <= 3),
    REGISTED integer,
    MSG_TYPE varchar(3) COLLATE nocase CHECK (length(rtrim(MSG_TYPE)) <= 3),
    AA_REGNO varchar(35) COLLATE nocase CHECK (length(rtrim(AA_REGNO)) <= 35),
    AA_DATE timestamp(0),
    AA_TIME varchar(5) COLLATE nocase CHECK (length(rtrim(AA_TIME)) <= 5),
    STATUS varchar(5) COLLATE nocase CHECK (length(rtrim(STATUS)) <= 5),
    DUTY_AMT numeric,
    PKCS_NO varchar(35) COLLATE nocase CHECK (length(rtrim(PKCS_NO)) <= 35),
    PKCS_DATE timestamp(0),
    PKCS_TIME varchar(5) COLLATE nocase CHECK (length(rtrim(PKCS_TIME)) <= 5)
);
CREATE INDEX RESPONSEK2_BRANCH ON RESPONSEK2 (BRANCH);
CREATE INDEX RESPONSEK2_JOB_NO ON RESPONSEK2 (JOB_NO);

CREATE TABLE RESPQUERYK2 (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    SYS_ID varchar(3) COLLATE nocase CHECK (length(rtrim(SYS_ID)) <= 3),
    JOB_CNT varchar(10) COLLATE nocase CHECK (length(rtrim(JOB_CNT)) <= 10),
    CODE varchar(3) COLLATE nocase CHECK (length(rtrim(CODE)) <= 3)
);
CREATE INDEX RESPQUERYK2_KEY ON RESPQUERYK2 (BRANCH, JOB_NO, SYS_ID, JOB_CNT);
CREATE INDEX RESPQUERYK2_JOB_NO ON RESPQUERYK2 (JOB_NO);
CREATE INDEX RESPQUERYK2_CODE ON RESPQUERYK2 (CODE);

CREATE TABLE RESPSTTK2 (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    DECL_TYPE varchar(3) COLLATE nocase CHECK (length(rtrim(DECL_TYPE)) <= 3),
    COUNTER integer,
    LINE_NO integer,
    RES_CODE varchar(50) COLLATE nocase CHECK (length(rtrim(RES_CODE)) <= 50),
    REMARK text,
    ERROR text,
    MSG_TYPE varchar(3) COLLATE nocase CHECK (length(rtrim(MSG_TYPE)) <= 3)
);
CREATE INDEX RESPSTTK2_BRANCH ON RESPSTTK2 (BRANCH);
CREATE INDEX RESPSTTK2_JOB_NO ON RESPSTTK2 (JOB_NO);
CREATE INDEX RESPSTTK2_DECL_TYPE ON RESPSTTK2 (DECL_TYPE);
CREATE INDEX RESPSTTK2_RES_CODE ON RESPSTTK2 (RES_CODE);

CREATE TABLE SCHDTL (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 8),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    SUB_JOB varchar(2) COLLATE nocase CHECK (length(rtrim(SUB_JOB)) <= 2),
    DOC_ID varchar(255) COLLATE nocase CHECK (length(rtrim(DOC_ID)) <= 255),
    DOC_DESC varchar(255) COLLATE nocase CHECK (length(rtrim(DOC_DESC)) <= 255),
    STATUS integer,
    COMPLETED_BYC varchar(255) COLLATE nocase CHECK (length(rtrim(COMPLETED_BYC)) <= 255),
    COMPLETED_BY varchar(255) COLLATE nocase CHECK (length(rtrim(COMPLETED_BY)) <= 255),
    COMPLETE_DATE timestamp(0),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10)
);
CREATE INDEX SCHDTL_BRANCH ON SCHDTL (BRANCH);
CREATE INDEX SCHDTL_JOB_NO ON SCHDTL (JOB_NO);

CREATE TABLE SEAFILE (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 8),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    SUB_JOB varchar(2) COLLATE nocase CHECK (length(rtrim(SUB_JOB)) <= 2),
    SHIP_AGENT varchar(6) COLLATE nocase CHECK (length(rtrim(SHIP_AGENT)) <= 6),
    OCEAN_BL varchar(20) COLLATE nocase CHECK (length(rtrim(OCEAN_BL)) <= 20),
    HOUSE_BL varchar(20) COLLATE nocase CHECK (length(rtrim(HOUSE_BL)) <= 20),
    VESSEL varchar(35) COLLATE nocase CHECK (length(rtrim(VESSEL)) <= 35),
    VOY_NO varchar(10) COLLATE nocase CHECK (length(rtrim(VOY_NO)) <= 10),
    ETA_DATE timestamp(0),
    ETA_TIME timestamp(0),
    LOAD_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(LOAD_PORT)) <= 5),
    DISC_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(DISC_PORT)) <= 5),
    V_TRIP_ID varchar(255) COLLATE nocase CHECK (length(rtrim(V_TRIP_ID)) <= 255)
);
CREATE UNIQUE INDEX SEAFILE_KEY ON SEAFILE (BRANCH, JOB_NO, SUB_JOB);
CREATE INDEX SEAFILE_JOB_NO ON SEAFILE (JOB_NO);

CREATE TABLE SMKAIR (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    TRX_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(TRX_TYPE)) <= 2),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    DISC_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(DISC_PORT)) <= 5),
    VIA_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(VIA_PORT)) <= 5),
    FINAL_PORT varchar(2) COLLATE nocase CHECK (length(rtrim(FINAL_PORT)) <= 2),
    EXIT_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(EXIT_PORT)) <= 5),
    ETD timestamp(0),
    UCN_CODE varchar(64) COLLATE nocase CHECK (length(rtrim(UCN_CODE)) <= 64),
    MST_AWB varchar(15) COLLATE nocase CHECK (length(rtrim(MST_AWB)) <= 15),
    HSE_AWB varchar(15) COLLATE nocase CHECK (length(rtrim(HSE_AWB)) <= 15),
    COLOAD_AWB varchar(15) COLLATE nocase CHECK (length(rtrim(COLOAD_AWB)) <= 15),
    FLIGHT_NO varchar(17) COLLATE nocase CHECK (length(rtrim(FLIGHT_NO)) <= 17),
    ARN_NO varchar(10) COLLATE nocase CHECK (length(rtrim(ARN_NO)) <= 10),
    ETA timestamp(0)
);
CREATE UNIQUE INDEX SMKAIR_KEY ON SMKAIR (BRANCH, JOB_NO, TRX_TYPE);
CREATE INDEX SMKAIR_JOB_NO ON SMKAIR (JOB_NO);
CREATE INDEX SMKAIR_UCN_CODE ON SMKAIR (UCN_CODE);

CREATE TABLE SMKLAND (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    TRX_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(TRX_TYPE)) <= 2),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    DISC_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(DISC_PORT)) <= 5),
    VIA_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(VIA_PORT)) <= 5),
    FINAL_PORT varchar(2) COLLATE nocase CHECK (length(rtrim(FINAL_PORT)) <= 2),
    EXIT_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(EXIT_PORT)) <= 5),
    SCN_NO varchar(6) COLLATE nocase CHECK (length(rtrim(SCN_NO)) <= 6),
    ETD timestamp(0),
    VEHICLE_NO1 varchar(12) COLLATE nocase CHECK (length(rtrim(VEHICLE_NO1)) <= 12),
    VEHICLE_NO2 varchar(12) COLLATE nocase CHECK (length(rtrim(VEHICLE_NO2)) <= 12),
    OCEAN_BL varchar(15) COLLATE nocase CHECK (length(rtrim(OCEAN_BL)) <= 15),
    HOUSE_BL varchar(15) COLLATE nocase CHECK (length(rtrim(HOUSE_BL)) <= 15)
);
CREATE UNIQUE INDEX SMKLAND_KEY ON SMKLAND (BRANCH, JOB_NO, TRX_TYPE);
CREATE INDEX SMKLAND_JOB_NO ON SMKLAND (JOB_NO);

CREATE TABLE SMKOTHER (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    TRX_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(TRX_TYPE)) <= 2),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    DISC_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(DISC_PORT)) <= 5),
    VIA_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(VIA_PORT)) <= 5),
    FINAL_PORT varchar(2) COLLATE nocase CHECK (length(rtrim(FINAL_PORT)) <= 2),
    LOAD_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(LOAD_PORT)) <= 5)
);
CREATE UNIQUE INDEX SMKOTHER_KEY ON SMKOTHER (BRANCH, JOB_NO, TRX_TYPE);
CREATE INDEX SMKOTHER_JOB_NO ON SMKOTHER (JOB_NO);

CREATE TABLE SMKRAIL (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    TRX_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(TRX_TYPE)) <= 2),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    DISC_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(DISC_PORT)) <= 5),
    VIA_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(VIA_PORT)) <= 5),
    FINAL_PORT varchar(2) COLLATE nocase CHECK (length(rtrim(FINAL_PORT)) <= 2),
    LOAD_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(LOAD_PORT)) <= 5),
    SCN_NO varchar(6) COLLATE nocase CHECK (length(rtrim(SCN_NO)) <= 6),
    MST_AWB varchar(15) COLLATE nocase CHECK (length(rtrim(MST_AWB)) <= 15),
    WAGON_NO varchar(15) COLLATE nocase CHECK (length(rtrim(WAGON_NO)) <= 15),
    OCEAN_BL varchar(15) COLLATE nocase CHECK (length(rtrim(OCEAN_BL)) <= 15),
    HOUSE_BL varchar(15) COLLATE nocase CHECK (length(rtrim(HOUSE_BL)) <= 15)
);
CREATE UNIQUE INDEX SMKRAIL_KEY ON SMKRAIL (BRANCH, JOB_NO, TRX_TYPE);
CREATE INDEX SMKRAIL_JOB_NO ON SMKRAIL (JOB_NO);

CREATE TABLE SMKSEA (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    TRX_TYPE varchar(2) COLLATE nocase CHECK (length(rtrim(TRX_TYPE)) <= 2),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    DISC_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(DISC_PORT)) <= 5),
    VIA_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(VIA_PORT)) <= 5),
    FINAL_PORT varchar(2) COLLATE nocase CHECK (length(rtrim(FINAL_PORT)) <= 2),
    LOAD_PORT varchar(5) COLLATE nocase CHECK (length(rtrim(LOAD_PORT)) <= 5),
    SCN_NO varchar(6) COLLATE nocase CHECK (length(rtrim(SCN_NO)) <= 6),
    ETD timestamp(0),
    VESSEL_ID varchar(9) COLLATE nocase CHECK (length(rtrim(VESSEL_ID)) <= 9),
    VOYAGE_NO varchar(6) COLLATE nocase CHECK (length(rtrim(VOYAGE_NO)) <= 6),
    SHIP_AGENT varchar(6) COLLATE nocase CHECK (length(rtrim(SHIP_AGENT)) <= 6),
    BK_REF1 varchar(15) COLLATE nocase CHECK (length(rtrim(BK_REF1)) <= 15),
    BK_REF2 varchar(15) COLLATE nocase CHECK (length(rtrim(BK_REF2)) <= 15),
    HOUSE_BL varchar(15) COLLATE nocase CHECK (length(rtrim(HOUSE_BL)) <= 15),
    OCEAN_BL varchar(15) COLLATE nocase CHECK (length(rtrim(OCEAN_BL)) <= 15),
    ETA timestamp(0)
);
CREATE UNIQUE INDEX SMKSEA_KEY ON SMKSEA (BRANCH, JOB_NO, TRX_TYPE);
CREATE INDEX SMKSEA_JOB_NO ON SMKSEA (JOB_NO);

CREATE TABLE SMKSENDK2 (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    DECL_TYPE varchar(3) COLLATE nocase CHECK (length(rtrim(DECL_TYPE)) <= 3),
    SEND_CODE varchar(100) COLLATE nocase CHECK (length(rtrim(SEND_CODE)) <= 100),
    COUNTER integer,
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    SEND_DATE timestamp(0),
    SEND_TIME varchar(5) COLLATE nocase CHECK (length(rtrim(SEND_TIME)) <= 5),
    STATUS varchar(1) COLLATE nocase CHECK (length(rtrim(STATUS)) <= 1)
);
CREATE INDEX SMKSENDK2_BRANCH ON SMKSENDK2 (BRANCH);
CREATE INDEX SMKSENDK2_JOB_NO ON SMKSENDK2 (JOB_NO);
CREATE INDEX SMKSENDK2_DECL_TYPE ON SMKSENDK2 (DECL_TYPE);
CREATE INDEX SMKSENDK2_SEND_CODE ON SMKSENDK2 (SEND_CODE);

CREATE TABLE TARIFF_AHTN_SUB (
    ROW_ID INTEGER PRIMARY KEY,
    SUB_CODE varchar(1) COLLATE nocase CHECK (length(rtrim(SUB_CODE)) <= 1),
    SUB_TYPE varchar(255) COLLATE nocase CHECK (length(rtrim(SUB_TYPE)) <= 255)
);
CREATE INDEX TARIFF_AHTN_SUB_SUB_CODE ON TARIFF_AHTN_SUB (SUB_CODE);

CREATE TABLE USER_ACCESS (
    ROW_ID INTEGER PRIMARY KEY,
    USERID varchar(255) COLLATE nocase CHECK (length(rtrim(USERID)) <= 255),
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    GROUPID varchar(255) COLLATE nocase CHECK (length(rtrim(GROUPID)) <= 255)
);
CREATE INDEX USER_ACCESS_KEY ON USER_ACCESS (USERID, BRANCH);
CREATE INDEX USER_ACCESS_BRANCH ON USER_ACCESS (BRANCH);

-- Each job header with its traders of the job itself (sub-job 00), for the job list.
CREATE VIEW View_jobfile_trd AS
SELECT JOBFILE.ROW_ID AS ROW_ID, JOBFILE.BRANCH AS BRANCH, JOBFILE.JOB_NO AS JOB_NO, JOBFILE.OPEN_DATE AS OPEN_DATE,
       JOBFILE.TRPT_MODE AS TRPT_MODE, JOBFILE.TRX_TYPE AS TRX_TYPE, JOBFILE.SMK_TYPE AS SMK_TYPE,
       JOBTRD.CATEGORY AS CATEGORY, JOBFILE.L_TRADER AS L_TRADER, JOBTRD.NAME AS NAME, JOBTRD.SMK_TYPE AS SMK_TYPE_TRD
FROM JOBFILE
INNER JOIN JOBTRD ON JOBTRD.BRANCH = JOBFILE.BRANCH AND JOBTRD.JOB_NO = JOBFILE.JOB_NO AND JOBTRD.SUB_JOB = '00';
