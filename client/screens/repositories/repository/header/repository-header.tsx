import type { UseQueryResult } from '@tanstack/react-query';
import { ExternalLink } from 'lucide-react';
import { useState } from 'react';
import { openExternal } from '../../../../core/bridge';
import { countLabel, formatCount } from '../../../../core/format';
import type { Branch, Repository } from '@vantor/contract';
import { routes } from '../../../../core/routes';
import {
  Button,
  CopyButton,
  PageHeader,
  ReasonTooltip,
  RelativeTime,
  VisibilityPill,
} from '../../../../kit';
import { CloneRepositoryDialog } from '../../add-repository/clone-repository-dialog';
import { headerBrowseAddress } from '../repository-rules';

import { BranchSwitcher } from './branch-switcher';
import { SyncButton } from './sync-button';

interface RepositoryHeaderProps {
  repository: Repository;
  projectName: string | undefined;
  branches: UseQueryResult<readonly Branch[]>;
  currentBranch: string;
  localPath: string | null;
  desktop: boolean;
  onManageBranches: () => void;
}

export function RepositoryHeader({
  repository,
  projectName,
  branches,
  currentBranch,
  localPath,
  desktop,
  onManageBranches,
}: RepositoryHeaderProps) {
  const [cloning, setCloning] = useState(false);
  const browseAddress = headerBrowseAddress(repository.clone_url);
  return (
    <>
      <PageHeader
        breadcrumbs={[
          { label: 'Projects', route: routes.projects() },
          { label: projectName ?? 'Project', route: routes.project(repository.project_id) },
          { label: repository.name, kind: 'branch' },
        ]}
        title={repository.name}
        badge={<VisibilityPill isPrivate={repository.private} />}
        meta={
          <>
            <span className="font-mono">{repository.full_name}</span>
            <span>{countLabel(repository.open_pr_count, 'open pull request')}</span>
            <span>{formatCount(repository.stars)} stars</span>
            <span>
              updated <RelativeTime value={repository.updated_at} />
            </span>
          </>
        }
        actions={
          <>
            <BranchSwitcher
              branches={branches}
              currentBranch={currentBranch}
              onManageBranches={onManageBranches}
            />
            <CopyButton value={repository.clone_url} label="Copy clone URL" size="md" />
            <ReasonTooltip reason={localPath ? `Already cloned to ${localPath}` : null}>
              <Button disabled={Boolean(localPath)} onClick={() => setCloning(true)}>
                Clone
              </Button>
            </ReasonTooltip>
            <SyncButton repository={repository} localPath={localPath} desktop={desktop} />
            <ReasonTooltip reason={browseAddress ? null : 'This clone URL has no browsable page'}>
              <Button
                variant="primary"
                leftIcon={<ExternalLink className="size-3.5" />}
                disabled={!browseAddress}
                onClick={() => browseAddress && void openExternal(browseAddress)}
              >
                Open on {repository.provider}
              </Button>
            </ReasonTooltip>
          </>
        }
      />
      <CloneRepositoryDialog
        open={cloning}
        onOpenChange={setCloning}
        defaultUrl={repository.clone_url}
        defaultProjectId={repository.project_id}
        repository={repository}
      />
    </>
  );
}
