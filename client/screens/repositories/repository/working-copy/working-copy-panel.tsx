import { useState } from 'react';
import type { GitStatus } from '../../../../core/git';
import { Panel } from '../../../../kit';
import { ChangesView } from './changes-view';
import { CommitBox } from './commit-box';
import { ConflictsView } from './conflicts-view';
import { ViewBar } from './view-bar';
import { WorkingCopyToolbar } from './working-copy-toolbar';
import { viewAfterStatus, type WorkingCopyView } from './working-copy-view';

const VIEWS: readonly WorkingCopyView[] = ['changes', 'conflicts'];

/** The loaded working copy: toolbar, view bar and the chosen view. */
export function WorkingCopyPanel({
  path,
  status,
  refreshing,
  onRefresh,
}: {
  path: string;
  status: GitStatus;
  refreshing: boolean;
  onRefresh: () => void;
}) {
  const conflicts = status.conflicted.length;
  const [view, setView] = useState<WorkingCopyView>(() => viewAfterStatus('changes', 0, conflicts));
  const [seenConflicts, setSeenConflicts] = useState(conflicts);
  if (seenConflicts !== conflicts) {
    setSeenConflicts(conflicts);
    setView(viewAfterStatus(view, seenConflicts, conflicts));
  }
  const changes = status.staged.length + status.unstaged.length + status.untracked.length;

  return (
    <Panel className="flex h-[calc(100vh-260px)] min-h-[520px] flex-col overflow-hidden">
      <WorkingCopyToolbar
        path={path}
        status={status}
        refreshing={refreshing}
        onRefresh={onRefresh}
      />
      <ViewBar
        view={view}
        onViewChange={setView}
        views={VIEWS}
        conflicts={conflicts}
        changes={changes}
        path={path}
      />
      {view === 'conflicts' ? (
        <ConflictsView path={path} status={status} />
      ) : (
        <>
          <ChangesView path={path} status={status} />
          <CommitBox path={path} status={status} />
        </>
      )}
    </Panel>
  );
}
