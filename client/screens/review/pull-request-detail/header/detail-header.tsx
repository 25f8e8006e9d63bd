import { Pencil } from 'lucide-react';
import { useState } from 'react';
import { displayName, type Project, type PullRequest, type Repository } from '@vantor/contract';
import { routes } from '../../../../core/routes';
import { Breadcrumbs, Button, RelativeTime, StatusPill } from '../../../../kit';
import { BranchLabel } from '../../../shared/pull-requests/branch-label';
import type { OpenDialog } from '../detail-dialogs';
import { MoreOptionsMenu, ReviewActions } from './header-menus';
import { InlineEditor } from './inline-editor';

export interface DetailHeaderProps {
  pullRequest: PullRequest;
  project: Project | null | undefined;
  repository: Repository | undefined;
  openDialog: OpenDialog;
}

/** Breadcrumb, number, title, status and actions, or the inline editor in their place. */
export function DetailHeader({ pullRequest, project, repository, openDialog }: DetailHeaderProps) {
  const [editing, setEditing] = useState(false);
  return (
    <header className="flex flex-col gap-2">
      <Breadcrumbs
        items={[
          { label: 'Projects', route: routes.projects() },
          { label: project?.name ?? 'Project', route: routes.project(pullRequest.project_id) },
          { label: repository?.name ?? 'Repository', kind: 'branch' },
        ]}
      />
      {editing ? (
        <InlineEditor pullRequest={pullRequest} onClose={() => setEditing(false)} />
      ) : (
        <>
          <div className="flex min-w-0 items-center gap-2.5">
            <h1 className="flex min-w-0 items-baseline gap-2 text-xl font-semibold text-fg-strong">
              <span className="shrink-0 font-normal text-fg-muted tabular-nums">
                #{pullRequest.number}
              </span>
              <span className="truncate">{pullRequest.title}</span>
            </h1>
            <StatusPill kind="pull-request" status={pullRequest.status} withIcon />
            <div className="ml-auto flex shrink-0 items-center gap-2">
              <Button
                size="sm"
                leftIcon={<Pencil className="size-3.5" />}
                onClick={() => setEditing(true)}
              >
                Edit
              </Button>
              <ReviewActions pullRequest={pullRequest} openDialog={openDialog} />
              <MoreOptionsMenu pullRequest={pullRequest} repository={repository} />
            </div>
          </div>
          <div className="flex min-w-0 flex-wrap items-center gap-1.5 text-sm text-fg-3">
            <BranchLabel name={pullRequest.source_branch} tone="accent" maxWidth={280} />
            <span aria-hidden>→</span>
            <BranchLabel name={pullRequest.target_branch} tone="muted" maxWidth={200} />
            <span>
              created <RelativeTime value={pullRequest.created_at} /> by{' '}
              {displayName(pullRequest.author)}
            </span>
          </div>
        </>
      )}
    </header>
  );
}
