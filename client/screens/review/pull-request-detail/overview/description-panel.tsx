import { FileText } from 'lucide-react';
import { displayName, type PullRequest } from '@vantor/contract';
import { EmptyState, RelativeTime, SectionCard } from '../../../../kit';
import { Markdown } from '../../../../kit/markdown';

export function DescriptionPanel({ pullRequest }: { pullRequest: PullRequest }) {
  const description = pullRequest.description ?? '';
  return (
    <SectionCard
      title="Description"
      actions={
        <span className="text-sm text-fg-3">
          {displayName(pullRequest.author)} · <RelativeTime value={pullRequest.created_at} />
        </span>
      }
    >
      {description.trim() === '' ? (
        <EmptyState
          size="sm"
          icon={<FileText />}
          title="No description"
          description="Use Edit in the header to explain what this branch changes."
        />
      ) : (
        <Markdown source={description} />
      )}
    </SectionCard>
  );
}
