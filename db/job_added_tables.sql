-- Tables that the job database gained after offices were already at work. A fresh office gets them with the
-- others; the office program adds them to an office that lacks them and changes nothing else.

-- A job being handed to the gateway: written before the gateway runs and removed once its outcome is known. A row
-- that outlives its hand-over tells the send list that customs may already hold the declaration. HOLDER names the lock
-- that the sending program holds while it runs (added after the table: an office that has the table without it gains
-- it).
CREATE TABLE K2_HANDOVER (
    ROW_ID INTEGER PRIMARY KEY,
    BRANCH varchar(3) COLLATE nocase CHECK (length(rtrim(BRANCH)) <= 3),
    JOB_NO varchar(15) COLLATE nocase CHECK (length(rtrim(JOB_NO)) <= 15),
    HANDED_AT timestamp(0),
    BY_USER varchar(10) COLLATE nocase CHECK (length(rtrim(BY_USER)) <= 10),
    FLAT_FILE varchar(255) COLLATE nocase CHECK (length(rtrim(FLAT_FILE)) <= 255),
    HOLDER varchar(16) COLLATE nocase CHECK (length(rtrim(HOLDER)) <= 16)
);
CREATE UNIQUE INDEX K2_HANDOVER_KEY ON K2_HANDOVER (BRANCH, JOB_NO);

-- Answer lines are joined to their answers by branch and job; with the job's index alone SQLite may walk every line
-- of a declaration type for each answer. An office made before the index gains it.
CREATE INDEX IF NOT EXISTS RESPK2_KEY ON RESPK2 (BRANCH, JOB_NO, DECL_TYPE);
