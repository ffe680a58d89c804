#pragma once
#include <cstdint>

// Saving the current job as one row of ALL_DATA: a new row for a job never saved, otherwise an
// update of its row after the changed-keys question and the update-time check.
namespace palvex::jobstore {

// Sets ok to False when the job was not stored (refused, declined or failed), never to True;
// every such case has shown its message. A failure after the commit is reported, ok unchanged.
void SaveCurrentJob(bool& ok);

// -1 when the record's row exists (after asking about changed keys), 0 when it does not.
int16_t ConfirmChangedJobKeys();
// On its own connection: True when the stored update time equals the record's, which then
// becomes the stamp of this save (NextUpdateTime).
bool CheckJobUpdateTime();
// The same on the connection that dbConnection holds, inside the save's transaction; a row that
// has gone counts as changed.
bool StoredUpdateTimeMatches();
// The stamp a save at `now` stores in place of `stored`: the later of now and the stored stamp
// plus one second, to the whole second.
double NextUpdateTime(double now, double stored);

// Inside the save's transaction on dbConnection.
void InsertJobRecord();
void UpdateJobRecord();

}  // namespace palvex::jobstore
