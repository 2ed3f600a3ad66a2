-- The job database: declarations, their lines, transmissions and responses.
-- One text for both engines. ROW_ID keeps rows in the order of their insertion and is never copied; texts compare
-- ignoring letter case; flags are integers 1 and 0. A statement ends with a semicolon at the end of a line.

CREATE TABLE ACTIVITY (
    ROW_ID INTEGER PRIMARY KEY,
    USER_ID varchar(10) COLLATE nocase,
    DATE varchar(11) COLLATE nocase,
    TIME varchar(8) COLLATE nocase,
    DESC1 varchar(255) COLLATE nocase,
    DESC2 varchar(255) COLLATE nocase
);

CREATE TABLE BOOKING (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase,
    BOOKING_NO varchar(15) COLLATE nocase,
    RECEIVED_ON timestamp(0),
    REQUIRE_DATE timestamp(0),
    CUST_BOOKING_NO varchar(15) COLLATE nocase,
    CUSTOMER_CODE varchar(6) COLLATE nocase,
    CUSTOMER_NAME varchar(35) COLLATE nocase,
    TRX_TYPE varchar(1) COLLATE nocase,
    TRPT_MODE varchar(1) COLLATE nocase,
    GOODS_DESC1 varchar(70) COLLATE nocase,
    GOODS_DESC2 varchar(70) COLLATE nocase,
    PACK_QTY numeric,
    PACK_TYPE varchar(2) COLLATE nocase,
    WEIGHT numeric,
    WT_UNIT varchar(3) COLLATE nocase,
    VOLUME numeric,
    VOL_UNIT varchar(3) COLLATE nocase,
    BOOKING_PERSON varchar(35) COLLATE nocase,
    TEL varchar(15) COLLATE nocase,
    EMAIL varchar(35) COLLATE nocase,
    BOOKING_STATUS varchar(10) COLLATE nocase,
    CREATE_FROM varchar(1) COLLATE nocase,
    FILENAME varchar(25) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    BY_USER varchar(10) COLLATE nocase,
    INSTRUCTION varchar(70) COLLATE nocase
);
CREATE UNIQUE INDEX BOOKING_KEY ON BOOKING (BRANCH, BOOKING_NO);
CREATE INDEX BOOKING_CUSTOMER_CODE ON BOOKING (CUSTOMER_CODE);
CREATE INDEX BOOKING_JOB_NO ON BOOKING (JOB_NO);

CREATE TABLE BOOKINGDTL (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase,
    BOOKING_NO varchar(15) COLLATE nocase,
    CONT_SIZE_CODE varchar(4) COLLATE nocase,
    CONT_SIZE_NAME varchar(35) COLLATE nocase,
    CONT_COUNT integer
);
CREATE INDEX BOOKINGDTL_BRANCH ON BOOKINGDTL (BRANCH);
CREATE INDEX BOOKINGDTL_CONT_SIZE_CODE ON BOOKINGDTL (CONT_SIZE_CODE);

CREATE TABLE C2DOC (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    CODE varchar(3) COLLATE nocase,
    REF_NO varchar(255) COLLATE nocase,
    EXP_DATE timestamp(0),
    LINE_NO varchar(4) COLLATE nocase,
    STATION varchar(3) COLLATE nocase,
    DATE_TYPE varchar(1) COLLATE nocase,
    DATE timestamp(0),
    BY_USER varchar(10) COLLATE nocase
);
CREATE UNIQUE INDEX C2DOC_KEY ON C2DOC (BRANCH, JOB_NO, LINE_NO);
CREATE INDEX C2DOC_JOB_NO ON C2DOC (JOB_NO);
CREATE INDEX C2DOC_CODE ON C2DOC (CODE);

CREATE TABLE C2DTLS (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    EXP_DATE timestamp(0),
    SHIPMENT varchar(1) COLLATE nocase,
    BILLING varchar(1) COLLATE nocase,
    AGENTS varchar(6) COLLATE nocase,
    INV_NO varchar(17) COLLATE nocase,
    INV_DATE timestamp(0),
    CARGO_TYPE varchar(2) COLLATE nocase,
    PACK_QTY numeric,
    PACK_TYPE varchar(2) COLLATE nocase,
    WEIGHT numeric,
    VOLUME numeric,
    WT_UNIT varchar(3) COLLATE nocase,
    VOL_UNIT varchar(3) COLLATE nocase,
    ORIGIN varchar(2) COLLATE nocase,
    OPERATOR varchar(6) COLLATE nocase,
    DECLARANT varchar(8) COLLATE nocase,
    SENDING integer,
    SEND_COUNT integer,
    SEND_DATE timestamp(0),
    SEND_TIME varchar(5) COLLATE nocase,
    SEND_STATION varchar(3) COLLATE nocase,
    RESET_COUNT integer DEFAULT 0,
    MANIFEST varchar(50) COLLATE nocase,
    JK_STATION varchar(3) COLLATE nocase,
    JK_REG_YEAR varchar(4) COLLATE nocase,
    JK_REG_MONTH varchar(2) COLLATE nocase,
    JK78_NO varchar(6) COLLATE nocase,
    K2_TYPE varchar(4) COLLATE nocase,
    WITH_GE integer,
    TE_EXP varchar(2) COLLATE nocase,
    TE_REF varchar(35) COLLATE nocase,
    WITH_SE integer,
    STAX_EXP varchar(2) COLLATE nocase,
    STAX_REF varchar(35) COLLATE nocase,
    STATION varchar(3) COLLATE nocase,
    REG_DATE timestamp(0),
    WITH_AE integer,
    ASEAN_EXP varchar(1) COLLATE nocase,
    ASEAN_REF varchar(35) COLLATE nocase,
    CLAIM integer,
    CLAIM_NAME varchar(35) COLLATE nocase,
    CLAIM_COMP varchar(35) COLLATE nocase,
    CLAIM_STATUS varchar(35) COLLATE nocase,
    CLAIM_NRIC varchar(14) COLLATE nocase,
    CLAUSE_TXT varchar(3000) COLLATE nocase,
    CLAUSE_DTL varchar(3000) COLLATE nocase,
    BY_USER varchar(10) COLLATE nocase,
    PAY_CTY varchar(2) COLLATE nocase,
    REC_AMT numeric,
    AMT_CURR varchar(3) COLLATE nocase,
    AMT_RATE numeric,
    STATUS integer,
    SAGENTS varchar(255) COLLATE nocase
);
CREATE UNIQUE INDEX C2DTLS_KEY ON C2DTLS (BRANCH, JOB_NO);
CREATE INDEX C2DTLS_JOB_NO ON C2DTLS (JOB_NO);

CREATE TABLE C2ITEM (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    LINE_NO varchar(4) COLLATE nocase,
    ITEM_NO varchar(20) COLLATE nocase,
    ITEM_DESC1 varchar(70) COLLATE nocase,
    ITEM_DESC2 varchar(70) COLLATE nocase,
    HS_TYPE varchar(1) COLLATE nocase,
    HS_CODE varchar(11) COLLATE nocase,
    AHTN_CODE varchar(13) COLLATE nocase,
    HS_SUB varchar(1) COLLATE nocase,
    HS_UNIT varchar(3) COLLATE nocase,
    STAT_QTY numeric,
    DECL_QTY numeric,
    ITEM_AMT numeric,
    WITH_GZT integer,
    GZT_VALUE numeric,
    CAL_TYPE varchar(1) COLLATE nocase,
    DUTY_RATE numeric,
    DUTY_EXP numeric,
    SPEC_RATE numeric,
    SPEC_EXP numeric,
    VOL_QTY numeric DEFAULT 0,
    COMMODITY varchar(20) COLLATE nocase,
    DECL_UNIT varchar(3) COLLATE nocase,
    METHOD varchar(1) COLLATE nocase,
    SPEC_UNIT varchar(255) COLLATE nocase,
    AV_TYPE integer,
    WITH_CESS integer,
    CONTENT_RATE numeric,
    EXTRA_DESC text,
    GZT_RATE numeric,
    GZT_DUTY numeric,
    GZT_UNIT varchar(3) COLLATE nocase,
    GZT_EXP numeric,
    CESSMETHOD varchar(1) COLLATE nocase,
    FLAT_RATE numeric,
    RESEARCH_RATE numeric,
    REPLANT_RATE numeric,
    CESS_EXP numeric,
    ITEM_CODE integer,
    WITH_SPART integer,
    PACK_TYPE varchar(2) COLLATE nocase
);
CREATE UNIQUE INDEX C2ITEM_KEY ON C2ITEM (BRANCH, JOB_NO, LINE_NO);
CREATE INDEX C2ITEM_JOB_NO ON C2ITEM (JOB_NO);
CREATE INDEX C2ITEM_HS_CODE ON C2ITEM (HS_CODE);
CREATE INDEX C2ITEM_AHTN_CODE ON C2ITEM (AHTN_CODE);
CREATE INDEX C2ITEM_ITEM_CODE ON C2ITEM (ITEM_CODE);

CREATE TABLE C2ITEM2 (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    LINE_NO varchar(4) COLLATE nocase,
    ITEM_LINE integer,
    TYPE varchar(2) COLLATE nocase,
    ITEM_CODE varchar(255) COLLATE nocase,
    HS_CODE varchar(11) COLLATE nocase
);
CREATE UNIQUE INDEX C2ITEM2_KEY ON C2ITEM2 (BRANCH, JOB_NO, LINE_NO, ITEM_LINE);
CREATE INDEX C2ITEM2_JOB_NO ON C2ITEM2 (JOB_NO);
CREATE INDEX C2ITEM2_ITEM_CODE ON C2ITEM2 (ITEM_CODE);
CREATE INDEX C2ITEM2_HS_CODE ON C2ITEM2 (HS_CODE);

CREATE TABLE C2SPART (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    LINE_NO varchar(4) COLLATE nocase,
    BRAND varchar(35) COLLATE nocase,
    MODEL varchar(35) COLLATE nocase,
    ENGINE_NO varchar(35) COLLATE nocase,
    CHASSIS_NO varchar(35) COLLATE nocase,
    CC numeric,
    M_YEAR varchar(255) COLLATE nocase
);
CREATE INDEX C2SPART_KEY ON C2SPART (BRANCH, JOB_NO, LINE_NO);
CREATE INDEX C2SPART_JOB_NO ON C2SPART (JOB_NO);

CREATE TABLE JCOMBINE (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    SUB_JOB varchar(2) COLLATE nocase,
    DATE timestamp(0),
    TRX_TYPE varchar(1) COLLATE nocase,
    TRPT_MODE varchar(1) COLLATE nocase,
    DESC1 varchar(70) COLLATE nocase,
    DESC2 varchar(70) COLLATE nocase,
    PACK_QTY numeric,
    PACK_TYPE varchar(2) COLLATE nocase,
    WEIGHT numeric,
    WT_UNIT varchar(3) COLLATE nocase,
    VOLUME numeric,
    VOL_UNIT varchar(3) COLLATE nocase
);
CREATE UNIQUE INDEX JCOMBINE_KEY ON JCOMBINE (BRANCH, JOB_NO, SUB_JOB);
CREATE INDEX JCOMBINE_JOB_NO ON JCOMBINE (JOB_NO);

CREATE TABLE JCONTAINE (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    TRX_TYPE varchar(2) COLLATE nocase,
    LINE_NO varchar(4) COLLATE nocase,
    CT_NO varchar(17) COLLATE nocase,
    SMK_TYPE varchar(1) COLLATE nocase,
    SIZE varchar(4) COLLATE nocase,
    SMK_STATUS varchar(1) COLLATE nocase,
    BY_USER varchar(10) COLLATE nocase,
    TYPE varchar(2) COLLATE nocase,
    EQP_STATUS varchar(255) COLLATE nocase,
    SEAL_NO varchar(10) COLLATE nocase,
    SEAL_PARTY varchar(2) COLLATE nocase,
    PARTY_NAME varchar(17) COLLATE nocase
);
CREATE INDEX JCONTAINE_KEY ON JCONTAINE (BRANCH, JOB_NO);
CREATE INDEX JCONTAINE_JOB_NO ON JCONTAINE (JOB_NO);

CREATE TABLE JOBFILE (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase,
    JOB_NO varchar(20) COLLATE nocase,
    SMK_TYPE varchar(1) COLLATE nocase,
    TRX_TYPE varchar(1) COLLATE nocase,
    OPEN_DATE timestamp(0),
    TRPT_MODE varchar(1) COLLATE nocase,
    MARKING varchar(3000) COLLATE nocase,
    TOT_INV numeric,
    TOT_RATE numeric,
    TOT_CURR varchar(3) COLLATE nocase,
    INCOTERM varchar(8) COLLATE nocase,
    DUTY_PAYABLE numeric,
    STAX_PAYABLE numeric,
    BY_USER varchar(10) COLLATE nocase,
    GOOD_DESC1 varchar(70) COLLATE nocase,
    GOOD_DESC2 varchar(70) COLLATE nocase,
    GOOD_DESC3 varchar(70) COLLATE nocase,
    GOOD_DESC4 varchar(70) COLLATE nocase,
    GOOD_DESC5 varchar(70) COLLATE nocase,
    L_TRADER varchar(6) COLLATE nocase,
    O_TRADER varchar(6) COLLATE nocase,
    ORIGIN varchar(2) COLLATE nocase,
    NOOFCOPIES integer,
    CUST_NAME varchar(35) COLLATE nocase,
    SUB_JOB1 varchar(255) COLLATE nocase,
    WEIGHT numeric,
    WT_UNIT varchar(3) COLLATE nocase,
    IS_COUNTER integer,
    EXTRA text
);
CREATE UNIQUE INDEX JOBFILE_KEY ON JOBFILE (BRANCH, JOB_NO, SMK_TYPE);
CREATE INDEX JOBFILE_JOB_NO ON JOBFILE (JOB_NO);

CREATE TABLE JOBTRD (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    SMK_TYPE varchar(2) COLLATE nocase,
    SUB_JOB varchar(2) COLLATE nocase,
    CATEGORY varchar(1) COLLATE nocase,
    NAME varchar(35) COLLATE nocase,
    ADDRESS1 varchar(35) COLLATE nocase,
    ADDRESS2 varchar(35) COLLATE nocase,
    ADDRESS3 varchar(35) COLLATE nocase,
    ADDRESS4 varchar(35) COLLATE nocase,
    ROC_NO varchar(18) COLLATE nocase,
    BY_USER varchar(10) COLLATE nocase,
    ORG_TYPE varchar(1) COLLATE nocase
);
CREATE UNIQUE INDEX JOBTRD_KEY ON JOBTRD (BRANCH, JOB_NO, SMK_TYPE, SUB_JOB, CATEGORY);
CREATE INDEX JOBTRD_JOB_NO ON JOBTRD (JOB_NO);

CREATE TABLE JREPACK (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    TPACK_QTY numeric,
    TPACK_TYPE varchar(255) COLLATE nocase,
    TWEIGHT numeric,
    TVOLUME numeric,
    DESC1 varchar(70) COLLATE nocase,
    DESC2 varchar(70) COLLATE nocase
);
CREATE INDEX JREPACK_BRANCH ON JREPACK (BRANCH);
CREATE INDEX JREPACK_JOB_NO ON JREPACK (JOB_NO);

CREATE TABLE JTRXDTL (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase,
    CSIGN_NO varchar(15) COLLATE nocase,
    WEIGHT numeric,
    VOLUME numeric
);
CREATE INDEX JTRXDTL_BRANCH ON JTRXDTL (BRANCH);

CREATE TABLE JTRXHDR (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    CSIGN_NO varchar(15) COLLATE nocase,
    TYPE varchar(3) COLLATE nocase,
    ISSUE_DATE timestamp(0),
    MFT_NO varchar(15) COLLATE nocase,
    VEHICLE_NO varchar(10) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    SUB_JOB varchar(2) COLLATE nocase,
    DRIVER varchar(6) COLLATE nocase,
    SUBCONT varchar(6) COLLATE nocase,
    RETURNED varchar(1) COLLATE nocase
);
CREATE UNIQUE INDEX JTRXHDR_KEY ON JTRXHDR (BRANCH, CSIGN_NO);
CREATE INDEX JTRXHDR_JOB_NO ON JTRXHDR (JOB_NO);

CREATE TABLE JWRKNOTE (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    SMK_TYPE varchar(2) COLLATE nocase,
    BY_USER varchar(10) COLLATE nocase,
    PORT_CHGR numeric,
    PORT_CURR varchar(3) COLLATE nocase,
    PORT_RATE numeric,
    FRT_CHGR numeric,
    FRT_CURR varchar(3) COLLATE nocase,
    FRT_RATE numeric,
    INS_CHGR numeric,
    INS_CURR varchar(3) COLLATE nocase,
    INS_RATE numeric,
    OT_CHGR numeric,
    OT_CURR varchar(3) COLLATE nocase,
    OT_RATE numeric,
    COMM_CHGR numeric,
    COMM_CURR varchar(3) COLLATE nocase,
    COMM_RATE numeric,
    DISC_CHGR numeric,
    DISC_CURR varchar(3) COLLATE nocase,
    DISC_RATE numeric,
    INS_TYPE varchar(8) COLLATE nocase,
    COMM_TYPE varchar(8) COLLATE nocase,
    AGT_CHGR numeric,
    AGT_TYPE varchar(255) COLLATE nocase
);
CREATE UNIQUE INDEX JWRKNOTE_KEY ON JWRKNOTE (BRANCH, JOB_NO, SMK_TYPE);
CREATE INDEX JWRKNOTE_JOB_NO ON JWRKNOTE (JOB_NO);

CREATE TABLE MFTLHDR (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase,
    MFT_NO varchar(15) COLLATE nocase,
    TYPE varchar(3) COLLATE nocase,
    ISSUE_DATE timestamp(0),
    DEPT_DATE timestamp(0),
    VEHICLE_NO varchar(10) COLLATE nocase,
    DRIVER varchar(6) COLLATE nocase,
    DRIVER_NAME varchar(35) COLLATE nocase,
    DRIVER_IC varchar(14) COLLATE nocase
);
CREATE UNIQUE INDEX MFTLHDR_KEY ON MFTLHDR (BRANCH, MFT_NO);

CREATE TABLE RELORD (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase,
    RONO varchar(10) COLLATE nocase,
    MFT_NO varchar(15) COLLATE nocase,
    DO_NO varchar(255) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    SUB_JOB varchar(2) COLLATE nocase,
    VEHICLE_NO varchar(10) COLLATE nocase,
    DRIVER_NAME varchar(40) COLLATE nocase,
    DELINS varchar(35) COLLATE nocase,
    ADDR1 varchar(35) COLLATE nocase,
    ADDR2 varchar(35) COLLATE nocase,
    ADDR3 varchar(35) COLLATE nocase,
    ADDR4 varchar(35) COLLATE nocase,
    QTYOUT numeric,
    PACK_TYPE varchar(2) COLLATE nocase,
    WEIGHTOUT numeric
);
CREATE UNIQUE INDEX RELORD_KEY ON RELORD (BRANCH, RONO);
CREATE INDEX RELORD_JOB_NO ON RELORD (JOB_NO);

CREATE TABLE RESPK2 (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    DECL_TYPE varchar(3) COLLATE nocase,
    COUNTER integer,
    PRO_DATE timestamp(0),
    PRO_TIME varchar(5) COLLATE nocase,
    STATUS_CODE varchar(5) COLLATE nocase,
    MSG_TYPE varchar(3) COLLATE nocase,
    REMARK1 varchar(50) COLLATE nocase,
    OFFICER varchar(100) COLLATE nocase,
    OFF_NAME varchar(100) COLLATE nocase,
    SNRF varchar(14) COLLATE nocase,
    STATUS varchar(5) COLLATE nocase,
    DESPATCH varchar(100) COLLATE nocase
);
CREATE INDEX RESPK2_BRANCH ON RESPK2 (BRANCH);
CREATE INDEX RESPK2_JOB_NO ON RESPK2 (JOB_NO);
CREATE INDEX RESPK2_DECL_TYPE ON RESPK2 (DECL_TYPE);
CREATE INDEX RESPK2_STATUS_CODE ON RESPK2 (STATUS_CODE);

CREATE TABLE RESPONSEK2 (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    DECL_TYPE varchar(3) COLLATE nocase,
    REGISTED integer,
    MSG_TYPE varchar(3) COLLATE nocase,
    AA_REGNO varchar(35) COLLATE nocase,
    AA_DATE timestamp(0),
    AA_TIME varchar(5) COLLATE nocase,
    STATUS varchar(5) COLLATE nocase,
    DUTY_AMT numeric,
    PKCS_NO varchar(35) COLLATE nocase,
    PKCS_DATE timestamp(0),
    PKCS_TIME varchar(5) COLLATE nocase
);
CREATE INDEX RESPONSEK2_BRANCH ON RESPONSEK2 (BRANCH);
CREATE INDEX RESPONSEK2_JOB_NO ON RESPONSEK2 (JOB_NO);

CREATE TABLE RESPQUERYK2 (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    SYS_ID varchar(3) COLLATE nocase,
    JOB_CNT varchar(10) COLLATE nocase,
    CODE varchar(3) COLLATE nocase
);
CREATE INDEX RESPQUERYK2_KEY ON RESPQUERYK2 (BRANCH, JOB_NO, SYS_ID, JOB_CNT);
CREATE INDEX RESPQUERYK2_JOB_NO ON RESPQUERYK2 (JOB_NO);
CREATE INDEX RESPQUERYK2_CODE ON RESPQUERYK2 (CODE);

CREATE TABLE RESPSTTK2 (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    DECL_TYPE varchar(3) COLLATE nocase,
    COUNTER integer,
    LINE_NO integer,
    RES_CODE varchar(50) COLLATE nocase,
    REMARK text,
    ERROR text,
    MSG_TYPE varchar(3) COLLATE nocase
);
CREATE INDEX RESPSTTK2_BRANCH ON RESPSTTK2 (BRANCH);
CREATE INDEX RESPSTTK2_JOB_NO ON RESPSTTK2 (JOB_NO);
CREATE INDEX RESPSTTK2_DECL_TYPE ON RESPSTTK2 (DECL_TYPE);
CREATE INDEX RESPSTTK2_RES_CODE ON RESPSTTK2 (RES_CODE);

CREATE TABLE SCHDTL (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    SUB_JOB varchar(2) COLLATE nocase,
    DOC_ID varchar(255) COLLATE nocase,
    DOC_DESC varchar(255) COLLATE nocase,
    STATUS integer,
    COMPLETED_BYC varchar(255) COLLATE nocase,
    COMPLETED_BY varchar(255) COLLATE nocase,
    COMPLETE_DATE timestamp(0),
    BY_USER varchar(10) COLLATE nocase
);
CREATE INDEX SCHDTL_BRANCH ON SCHDTL (BRANCH);
CREATE INDEX SCHDTL_JOB_NO ON SCHDTL (JOB_NO);

CREATE TABLE SEAFILE (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(8) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    SUB_JOB varchar(2) COLLATE nocase,
    SHIP_AGENT varchar(6) COLLATE nocase,
    OCEAN_BL varchar(20) COLLATE nocase,
    HOUSE_BL varchar(20) COLLATE nocase,
    VESSEL varchar(35) COLLATE nocase,
    VOY_NO varchar(10) COLLATE nocase,
    ETA_DATE timestamp(0),
    ETA_TIME timestamp(0),
    LOAD_PORT varchar(5) COLLATE nocase,
    DISC_PORT varchar(5) COLLATE nocase,
    V_TRIP_ID varchar(255) COLLATE nocase
);
CREATE UNIQUE INDEX SEAFILE_KEY ON SEAFILE (BRANCH, JOB_NO, SUB_JOB);
CREATE INDEX SEAFILE_JOB_NO ON SEAFILE (JOB_NO);

CREATE TABLE SMKAIR (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    TRX_TYPE varchar(2) COLLATE nocase,
    BY_USER varchar(10) COLLATE nocase,
    DISC_PORT varchar(5) COLLATE nocase,
    VIA_PORT varchar(5) COLLATE nocase,
    FINAL_PORT varchar(2) COLLATE nocase,
    EXIT_PORT varchar(5) COLLATE nocase,
    ETD timestamp(0),
    UCN_CODE varchar(64) COLLATE nocase,
    MST_AWB varchar(15) COLLATE nocase,
    HSE_AWB varchar(15) COLLATE nocase,
    COLOAD_AWB varchar(15) COLLATE nocase,
    FLIGHT_NO varchar(17) COLLATE nocase,
    ARN_NO varchar(10) COLLATE nocase,
    ETA timestamp(0)
);
CREATE UNIQUE INDEX SMKAIR_KEY ON SMKAIR (BRANCH, JOB_NO, TRX_TYPE);
CREATE INDEX SMKAIR_JOB_NO ON SMKAIR (JOB_NO);
CREATE INDEX SMKAIR_UCN_CODE ON SMKAIR (UCN_CODE);

CREATE TABLE SMKLAND (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    TRX_TYPE varchar(2) COLLATE nocase,
    BY_USER varchar(10) COLLATE nocase,
    DISC_PORT varchar(5) COLLATE nocase,
    VIA_PORT varchar(5) COLLATE nocase,
    FINAL_PORT varchar(2) COLLATE nocase,
    EXIT_PORT varchar(5) COLLATE nocase,
    SCN_NO varchar(6) COLLATE nocase,
    ETD timestamp(0),
    VEHICLE_NO1 varchar(12) COLLATE nocase,
    VEHICLE_NO2 varchar(12) COLLATE nocase,
    OCEAN_BL varchar(15) COLLATE nocase,
    HOUSE_BL varchar(15) COLLATE nocase
);
CREATE UNIQUE INDEX SMKLAND_KEY ON SMKLAND (BRANCH, JOB_NO, TRX_TYPE);
CREATE INDEX SMKLAND_JOB_NO ON SMKLAND (JOB_NO);

CREATE TABLE SMKOTHER (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    TRX_TYPE varchar(2) COLLATE nocase,
    BY_USER varchar(10) COLLATE nocase,
    DISC_PORT varchar(5) COLLATE nocase,
    VIA_PORT varchar(5) COLLATE nocase,
    FINAL_PORT varchar(2) COLLATE nocase,
    LOAD_PORT varchar(5) COLLATE nocase
);
CREATE UNIQUE INDEX SMKOTHER_KEY ON SMKOTHER (BRANCH, JOB_NO, TRX_TYPE);
CREATE INDEX SMKOTHER_JOB_NO ON SMKOTHER (JOB_NO);

CREATE TABLE SMKRAIL (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    TRX_TYPE varchar(2) COLLATE nocase,
    BY_USER varchar(10) COLLATE nocase,
    DISC_PORT varchar(5) COLLATE nocase,
    VIA_PORT varchar(5) COLLATE nocase,
    FINAL_PORT varchar(2) COLLATE nocase,
    LOAD_PORT varchar(5) COLLATE nocase,
    SCN_NO varchar(6) COLLATE nocase,
    MST_AWB varchar(15) COLLATE nocase,
    WAGON_NO varchar(15) COLLATE nocase,
    OCEAN_BL varchar(15) COLLATE nocase,
    HOUSE_BL varchar(15) COLLATE nocase
);
CREATE UNIQUE INDEX SMKRAIL_KEY ON SMKRAIL (BRANCH, JOB_NO, TRX_TYPE);
CREATE INDEX SMKRAIL_JOB_NO ON SMKRAIL (JOB_NO);

CREATE TABLE SMKSEA (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    TRX_TYPE varchar(2) COLLATE nocase,
    BY_USER varchar(10) COLLATE nocase,
    DISC_PORT varchar(5) COLLATE nocase,
    VIA_PORT varchar(5) COLLATE nocase,
    FINAL_PORT varchar(2) COLLATE nocase,
    LOAD_PORT varchar(5) COLLATE nocase,
    SCN_NO varchar(6) COLLATE nocase,
    ETD timestamp(0),
    VESSEL_ID varchar(9) COLLATE nocase,
    VOYAGE_NO varchar(6) COLLATE nocase,
    SHIP_AGENT varchar(6) COLLATE nocase,
    BK_REF1 varchar(15) COLLATE nocase,
    BK_REF2 varchar(15) COLLATE nocase,
    HOUSE_BL varchar(15) COLLATE nocase,
    OCEAN_BL varchar(15) COLLATE nocase,
    ETA timestamp(0)
);
CREATE UNIQUE INDEX SMKSEA_KEY ON SMKSEA (BRANCH, JOB_NO, TRX_TYPE);
CREATE INDEX SMKSEA_JOB_NO ON SMKSEA (JOB_NO);

CREATE TABLE SMKSENDK2 (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase,
    JOB_NO varchar(15) COLLATE nocase,
    DECL_TYPE varchar(3) COLLATE nocase,
    SEND_CODE varchar(100) COLLATE nocase,
    COUNTER integer,
    BY_USER varchar(10) COLLATE nocase,
    SEND_DATE timestamp(0),
    SEND_TIME varchar(5) COLLATE nocase,
    STATUS varchar(1) COLLATE nocase
);
CREATE INDEX SMKSENDK2_BRANCH ON SMKSENDK2 (BRANCH);
CREATE INDEX SMKSENDK2_JOB_NO ON SMKSENDK2 (JOB_NO);
CREATE INDEX SMKSENDK2_DECL_TYPE ON SMKSENDK2 (DECL_TYPE);
CREATE INDEX SMKSENDK2_SEND_CODE ON SMKSENDK2 (SEND_CODE);

CREATE TABLE TARIFF_AHTN_SUB (
    ROW_ID INTEGER PRIMARY KEY,
    SUB_CODE varchar(1) COLLATE nocase,
    SUB_TYPE varchar(255) COLLATE nocase
);
CREATE INDEX TARIFF_AHTN_SUB_SUB_CODE ON TARIFF_AHTN_SUB (SUB_CODE);

CREATE TABLE USER_ACCESS (
    ROW_ID INTEGER PRIMARY KEY,
    USERID varchar(255) COLLATE nocase,
    BRANCH varchar(3) COLLATE nocase,
    GROUPID varchar(255) COLLATE nocase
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
